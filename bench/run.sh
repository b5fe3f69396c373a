#!/usr/bin/env bash
# Makes the benchmark texts (once) and runs every benchmark. Not part of the tests.
#   bench/run.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${1:-$here/build-bench}"
texts="${VELL_BENCH_TEXTS:-$here/../bench-texts}"
export VELL_BENCH_TEXTS="$texts"
python3 "$here/../shared/bench/make-texts.py" "$texts"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELL_BUILD_BENCH=ON \
    -DVELL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build"
for b in "$build"/bench/*_bench; do
    echo "== $(basename "$b")"
    QT_QPA_PLATFORM=offscreen "$b"
done
for s in "$here"/bench/*_bench.sh; do
    [ -e "$s" ] || continue
    echo "== $(basename "$s")"
    "$s" "$build"
done
