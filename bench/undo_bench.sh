#!/usr/bin/env bash
# Undo and redo of whole-text commands on the 100 MB text: the time of each and the
# process's peak memory (aim: Undo and Redo below 0.3 s, peak below 2.5 x the text).
#   bench/undo_bench.sh BUILD_DIR
set -euo pipefail
build="${1:?build folder}"
for scenario in sort replace; do
    echo "-- $scenario"
    "$build/bench/undo_probe" "$scenario"
done
echo "-- typing with the crash journal (aim: no key slower by more than 2 ms)"
"$build/bench/recovery_probe"
