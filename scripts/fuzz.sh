#!/usr/bin/env bash
# Runs one fuzz target for real, with libFuzzer, ASan and UBSan (Clang).
#   scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]
# TARGET is one of the names under fuzz/corpus (TextModel, Load, Search, ...). The run
# starts from a scratch copy of the target's corpus, so the tree is never written to;
# set VELL_FUZZ_MERGE=1 to merge new inputs that add coverage back into fuzz/corpus.
# A failing input is kept as crash-*/leak-*/timeout-* in the run folder, printed at the
# end; replay it with build-fuzz/fuzz/fuzz_TARGET FILE.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${VELL_FUZZ_BUILD_DIR:-$here/build-fuzz}"

if [ $# -lt 2 ]; then
    echo "usage: $0 TARGET SECONDS [libFuzzer options...]" >&2
    echo "targets: $(ls "$here/fuzz/corpus" | tr '\n' ' ')" >&2
    exit 2
fi
target=$1
seconds=$2
shift 2
if [ ! -d "$here/fuzz/corpus/$target" ]; then
    echo "no such target: $target (have: $(ls "$here/fuzz/corpus" | tr '\n' ' '))" >&2
    exit 2
fi

clang=$(command -v clang++ || command -v clang++-14 || true)
if [ -z "$clang" ]; then
    echo "clang++ is needed (scripts/vell.sh lists the packages)" >&2
    exit 1
fi
cc=$(command -v clang || command -v clang-14)
launcher=$(command -v ccache || true)

# Debug, so that the model's own invariant checks run too.
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_COMPILER="$clang" -DCMAKE_C_COMPILER="$cc" \
    -DVELL_FUZZ=ON -DVELL_BUILD_TESTS=OFF -DVELL_BUILD_BENCH=OFF \
    ${launcher:+-DCMAKE_CXX_COMPILER_LAUNCHER=$launcher} >/dev/null
cmake --build "$build" --target "fuzz_$target"

run=$(mktemp -d "${TMPDIR:-/tmp}/vell-fuzz-$target.XXXXXX")
mkdir "$run/corpus"
cp -r "$here/fuzz/corpus/$target/." "$run/corpus/"
echo "Fuzzing $target for $seconds s in $run"

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
status=0
(cd "$run" && "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -jobs=1 -workers=1 \
    -print_final_stats=1 "$@" corpus) || status=$?

found=$(find "$run" -maxdepth 1 \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' \
    -o -name 'oom-*' \) -print)
if [ -n "$found" ]; then
    echo "Failing inputs:"
    echo "$found"
    exit 1
fi
if [ "${VELL_FUZZ_MERGE:-0}" = 1 ]; then
    "$build/fuzz/fuzz_$target" -merge=1 "$here/fuzz/corpus/$target" "$run/corpus"
fi
echo "No failure found; $(ls "$run/corpus" | wc -l) inputs in $run/corpus"
exit "$status"
