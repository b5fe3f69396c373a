#!/usr/bin/env bash
# Opening the 100 MB text from the command line until the window shows it: Vell beside
# KWrite, FeatherPad and Mousepad on the same file, each as a whole process under
# /usr/bin/time -v (wall seconds and peak resident memory).
#   bench/open_bench.sh [BUILD_DIR]
# Vell is measured twice: the offscreen probe (construct the window, open, paint, exit)
# and the real program under Xvfb until its window carries the file's name, which is how
# the other editors are timed (xdotool waits for a visible window with that name).
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${1:-$here/build-bench}"
texts="${VELL_BENCH_TEXTS:-$here/../bench-texts}"
file="$texts/big.txt"
work=$(mktemp -d)
limit="${OPEN_BENCH_LIMIT:-600}"  # seconds an editor may take to show the file
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

[ -f "$file" ] || python3 "$here/bench/make-texts.py" "$texts" >/dev/null
probe="$build/bench/open_window_probe"
vell="$build/src/app/qt/vell"
size_mb=$(( $(stat -c %s "$file") / 1000000 ))
echo "opening $file ($size_mb MB) until the window shows it"

# row NAME TIMEFILE WALL: one line from a time -v report (WALL overrides its elapsed time).
row() {
    local rss
    rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$2")
    printf '  %-28s %7.2f s %8.0f MiB\n' "$1" "$3" "$(echo "$rss / 1024" | bc -l)"
}

elapsed() {
    awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, p, ":"); s = 0;
        for (i = 1; i <= n; i++) s = s * 60 + p[i]; print s}' "$1"
}

if [ -x "$probe" ]; then
    if QT_QPA_PLATFORM=offscreen /usr/bin/time -v -o "$work/probe" "$probe" "$file" >"$work/out" 2>"$work/err"; then
        row "vell (offscreen probe)" "$work/probe" "$(elapsed "$work/probe")"
        echo "      $(cat "$work/out")"
    else
        echo "  vell (offscreen probe)       failed: $(tail -n 1 "$work/err")"
    fi
else
    echo "  vell (offscreen probe)       not measured: open_window_probe not built in $build"
fi

if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "  windowed editors             not measured: Xvfb and xdotool are needed"
    exit 0
fi
export DISPLAY=:77
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1

# windowed NAME COMMAND...: starts the editor on the file, waits (at most $limit seconds)
# for a visible window named after the file, then ends the editor.
windowed() {
    local name=$1
    shift
    if ! command -v "$1" >/dev/null 2>&1 && [ ! -x "$1" ]; then
        printf '  %-28s not measured: %s is not installed\n' "$name" "$1"
        return
    fi
    local start end editor
    start=$(date +%s.%N)
    /usr/bin/time -v -o "$work/time" "$@" "$file" >/dev/null 2>&1 &
    local timer=$!
    if timeout "$limit" xdotool search --sync --onlyvisible --name 'big\.txt' >/dev/null 2>&1; then
        end=$(date +%s.%N)
        sleep 0.5  # let the memory figure settle on what showing the file took
        editor=$(pgrep -P "$timer")
        [ -n "$editor" ] && kill "$editor"
        wait "$timer" 2>/dev/null
        row "$name" "$work/time" "$(echo "$end - $start" | bc -l)"
    else
        editor=$(pgrep -P "$timer")
        [ -n "$editor" ] && kill "$editor"
        wait "$timer" 2>/dev/null
        printf '  %-28s not measured: no window named after the file within %s s\n' "$name" "$limit"
    fi
}

windowed "vell" "$vell"
windowed "KWrite" kwrite
windowed "FeatherPad" featherpad
windowed "Mousepad" mousepad
