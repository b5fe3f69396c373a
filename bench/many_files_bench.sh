#!/usr/bin/env bash
# Opening 3,000 small files from the command line ('*.txt') until the window shows the
# last one, under Xvfb, with a recently-used list that already holds 1,000 entries.
#   bench/many_files_bench.sh [BUILD_DIR]
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${1:-$here/build-bench}"
vell="$build/src/app/qt/vell"
count="${MANY_FILES_COUNT:-3000}"
limit="${MANY_FILES_LIMIT:-300}"
work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null || [ ! -x "$vell" ]; then
    echo "  many files                   not measured: Xvfb, xdotool and $vell are needed"
    exit 0
fi
mkdir -p "$work/files" "$work/home/.local/share"
for i in $(seq -w 1 "$count"); do echo "file $i" >"$work/files/f$i.txt"; done
last="f$(seq -w 1 "$count" | tail -n 1).txt"
{
    echo '<?xml version="1.0" encoding="UTF-8"?>'
    echo '<xbel version="1.0">'
    for i in $(seq 1 1000); do
        echo "<bookmark href=\"file:///old/$i\" visited=\"2024-01-01T00:00:00.000000Z\"/>"
    done
    echo '</xbel>'
} >"$work/home/.local/share/recently-used.xbel"

export DISPLAY=":${BENCH_DISPLAY:-78}"
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1
cd "$work/files" || exit 1
start=$(date +%s.%N)
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
    XDG_CACHE_HOME="$work/home/.cache" "$vell" '*.txt' >/dev/null 2>&1 &
editor=$!
if timeout "$limit" xdotool search --sync --onlyvisible --name "${last//./\\.}" >/dev/null 2>&1; then
    end=$(date +%s.%N)
    printf '  %-28s %7.2f s\n' "vell, $count files" "$(echo "$end - $start" | bc -l)"
else
    printf '  %-28s not measured: no window named after %s within %s s\n' "vell, $count files" \
        "$last" "$limit"
fi
kill "$editor" 2>/dev/null
wait "$editor" 2>/dev/null
