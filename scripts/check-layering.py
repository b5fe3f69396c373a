#!/usr/bin/env python3
"""Fails when a library of the tree links one it must not.

Reads the link graph that `cmake --graphviz` writes (each edge carries a
"// FROM -> TO" comment) and checks every vell_* library:
  - a logic library (no "_qt" suffix) reaches no Qt target and no Qt library,
    directly or through another library;
  - a library links only its own subsystem and the subsystems of lower tiers,
    and a peer of its own tier only where PEER_USES allows it.
Executables (tests, benchmarks, fuzz targets, the program) may link anything.

  scripts/check-layering.py GRAPH.dot
  scripts/check-layering.py --build-dir DIR   (writes the graph itself)
"""

import argparse
import re
import subprocess
import sys
import tempfile
from collections import defaultdict
from pathlib import Path

# Subsystems from the bottom up; a subsystem may use those of lower tiers.
TIERS = {
    "base": 0,
    "platform": 1,
    "text": 2,
    "controls": 3,
    "tools": 3,
    "search": 3,
    "settings": 3,
    "print": 3,
    "app": 4,
}

# Uses between subsystems of one tier that the design allows.
PEER_USES = {("tools", "controls"), ("print", "controls")}

EDGE = re.compile(r"//\s*(\S+)\s*->\s*(\S+)\s*$")


def read_edges(dot_text):
    edges = defaultdict(set)
    for line in dot_text.splitlines():
        match = EDGE.search(line)
        if match:
            edges[match.group(1)].add(match.group(2))
    return edges


def subsystem_of(target):
    """('text', True) for vell_text_qt; None for targets outside the layers."""
    match = re.fullmatch(r"vell_([a-z]+?)(_qt)?", target)
    if not match or match.group(1) not in TIERS:
        return None
    return match.group(1), match.group(2) is not None


def is_qt(target):
    if target.startswith("Qt6::") or target.startswith("Qt::"):
        return True
    layer = subsystem_of(target)
    return layer is not None and layer[1]


def reachable(edges, start):
    seen, todo = set(), [start]
    while todo:
        for dep in edges.get(todo.pop(), ()):
            if dep not in seen:
                seen.add(dep)
                todo.append(dep)
    return seen


def check(edges):
    faults = []
    for target in sorted(edges):
        layer = subsystem_of(target)
        if layer is None:
            continue
        name, qt = layer
        if not qt:
            for dep in sorted(edges[target]):
                if is_qt(dep) or any(is_qt(d) for d in reachable(edges, dep)):
                    faults.append(f"{target} is logic but links {dep}, which is or needs Qt")
        for dep in sorted(edges[target]):
            dep_layer = subsystem_of(dep)
            if dep_layer is None or dep_layer[0] == name:
                continue
            dep_name = dep_layer[0]
            if TIERS[dep_name] > TIERS[name]:
                faults.append(f"{target} links {dep}, a layer above it")
            elif TIERS[dep_name] == TIERS[name] and (name, dep_name) not in PEER_USES:
                faults.append(f"{target} links {dep}, a peer it may not use")
    return faults


def graph_of_build(build_dir):
    with tempfile.TemporaryDirectory() as folder:
        dot = Path(folder) / "graph.dot"
        subprocess.run(["cmake", f"--graphviz={dot}", str(build_dir)], check=True,
                       stdout=subprocess.DEVNULL)
        return dot.read_text()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("graph", nargs="?", help="a graph written by cmake --graphviz")
    parser.add_argument("--build-dir", help="a configured build folder")
    args = parser.parse_args()
    if bool(args.graph) == bool(args.build_dir):
        parser.error("give either GRAPH or --build-dir")
    text = graph_of_build(args.build_dir) if args.build_dir else Path(args.graph).read_text()
    edges = read_edges(text)
    if not any(subsystem_of(t) for t in edges):
        print("layering: the graph holds no vell_* library", file=sys.stderr)
        return 1
    faults = check(edges)
    for fault in faults:
        print(f"layering: {fault}", file=sys.stderr)
    if not faults:
        print(f"layering: {sum(1 for t in edges if subsystem_of(t))} libraries checked, "
              "no link crosses a layer")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
