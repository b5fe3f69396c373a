#!/usr/bin/env bash
# Makes the benchmark texts (once), runs every benchmark and prints each figure beside
# its peer. Not part of the tests: figures are read by people, never asserted.
#   bench/run.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${1:-$here/build-bench}"
texts="${VELL_BENCH_TEXTS:-$here/../bench-texts}"
export VELL_BENCH_TEXTS="$texts"
python3 "$here/bench/make-texts.py" "$texts"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELL_BUILD_BENCH=ON \
    -DVELL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build"

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
for b in "$build"/bench/*_bench; do
    echo "== $(basename "$b")"
    QT_QPA_PLATFORM=offscreen "$b" --benchmark_out="$results/$(basename "$b").json" \
        --benchmark_out_format=json
done
for s in "$here"/bench/*_bench.sh; do
    [ -e "$s" ] || continue
    echo "== $(basename "$s")"
    "$s" "$build"
done
echo "== every figure beside its peer"
python3 "$here/bench/table.py" "$results"/*.json
