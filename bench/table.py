#!/usr/bin/env python3
"""Prints the Google Benchmark results of bench/run.sh as one table, each figure beside
the peer it is compared with.

usage: bench/table.py RESULT.json...

A benchmark's peer is BM_X_peer for BM_X, or the reference named in PEERS; a figure
without a peer in the same process (typing, scrolling, status queries) shows "-", and the
whole-process comparisons with other editors are printed by the *_bench.sh scripts.
"""
import json
import re
import sys

# Benchmarks whose reference has another name than BM_X_peer.
PEERS = {
    "BM_ChangeCaseInPlace": "BM_TrUpper",
    "BM_ChangeCaseCommand": "BM_TrUpper",
    "BM_StatisticsCommand": "BM_TrUpper",
    "BM_CountBytes": "BM_ByteCountLoop",
    "BM_OnePassReplace/1": "BM_SedReplace",
    "BM_OnePassReplace/0": "BM_SedReplace",
    "BM_CodePageToSystemText": "BM_IconvTr",
    "BM_CopyWholeText": "BM_IconvTr",
    "BM_PasteElsewhere": "BM_IconvTr",
    "BM_PasteBackHere": "BM_IconvTr",
}
# Files in LF and in UTF-8 against the same text in CR LF Windows-1252.
for _what in ("Open", "Save"):
    for _form in ("big-lf.txt", "big-utf8.txt"):
        _suffix = "/iterations:3/repeats:5/real_time"
        PEERS[f"BM_{_what}File/{_form}{_suffix}"] = f"BM_{_what}File/big.txt{_suffix}"
REFERENCES = set(PEERS.values())


def milliseconds(run):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[run.get("time_unit", "ns")]
    return run["real_time"] * scale


def base_name(run):
    # Google Benchmark appends the run options ("/iterations:5/real_time") to the name.
    name = run.get("run_name", run["name"])
    return re.sub(r"/(iterations:\d+|real_time)", "", name)


def rows(results):
    runs = {}
    for result in results:
        for run in result.get("benchmarks", []):
            if run.get("run_type", "iteration") == "iteration" and "error_message" not in run:
                runs[base_name(run)] = run
    for name, run in runs.items():
        if name.endswith("_peer") or name in REFERENCES:
            continue
        peer_name = PEERS.get(name, name + "_peer")
        peer = runs.get(peer_name)
        ours = milliseconds(run)
        yield (name, ours, peer_name if peer else "", milliseconds(peer) if peer else None,
               run.get("label", ""))


def main(paths):
    results = []
    for path in paths:
        with open(path) as handle:
            results.append(json.load(handle))
    print(f"{'benchmark':<44} {'Vell ms':>10}  {'peer':<22} {'peer ms':>10} {'ratio':>6}")
    for name, ours, peer_name, peer, label in rows(results):
        if peer is None:
            print(f"{name:<44} {ours:>10.1f}  {'-':<22} {'-':>10} {'-':>6}")
        else:
            print(f"{name:<44} {ours:>10.1f}  {peer_name:<22} {peer:>10.1f} {ours / peer:>6.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
