#!/usr/bin/env bash
# The page printer beside enscript, a2ps (+ ps2pdf) and paps on the same texts, each as a
# whole process under /usr/bin/time -v: pages, wall and CPU seconds, pages per CPU
# second and peak resident memory. CPU time is the fair figure on a shared machine.
#   bench/print_bench.sh [BUILD_DIR]
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${1:-$here/build-bench}"
texts="${VELL_BENCH_TEXTS:-$here/../bench-texts}"
ours="$build/bench/print_bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

if [ ! -x "$ours" ]; then
    echo "print_bench not built in $build" >&2
    exit 2
fi
head -n 100000 "$texts/medium.txt" >"$work/lines100k.txt"

# measure NAME PAGES_FROM COMMAND...: runs COMMAND under time -v and prints one row.
# PAGES_FROM is "stdout" (first word of the command's output) or a PostScript file.
measure() {
    local name=$1 pages_from=$2
    shift 2
    if ! command -v "$1" >/dev/null 2>&1 && [ ! -x "$1" ]; then
        printf '  %-24s not measured: %s is not installed\n' "$name" "$1"
        return
    fi
    if ! /usr/bin/time -v -o "$work/time" "$@" >"$work/out" 2>"$work/err"; then
        printf '  %-24s not measured: %s failed: %s\n' "$name" "$1" "$(tail -n 1 "$work/err")"
        return
    fi
    local pages
    if [ "$pages_from" = stdout ]; then
        pages=$(awk '{print $1; exit}' "$work/out")
    else
        pages=$(grep -c '^%%Page:' "$pages_from")
    fi
    local wall user sys rss
    wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {n=split($2,t,":"); s=0; for(i=1;i<=n;i++) s=s*60+t[i]; print s}' "$work/time")
    user=$(awk -F': ' '/User time/ {print $2}' "$work/time")
    sys=$(awk -F': ' '/System time/ {print $2}' "$work/time")
    rss=$(awk -F': ' '/Maximum resident/ {print $2}' "$work/time")
    echo "$name $pages $wall $user $sys $rss" >>"$work/rows"
    awk -v n="$name" -v p="$pages" -v w="$wall" -v u="$user" -v s="$sys" -v m="$rss" 'BEGIN {
        cpu = u + s; if (cpu < 0.01) cpu = 0.01
        printf "  %-24s %6d pages  %7.2f s wall  %7.2f s CPU  %8.0f pages/CPU s  %6.0f MiB\n",
               n, p, w, cpu, p / cpu, m / 1024 }'
}

# The two steps of a2ps + ps2pdf count as one run.
a2ps_to_pdf() { a2ps -q -1 -o "$work/a2ps.ps" "$1" && ps2pdf "$work/a2ps.ps" "$work/a2ps.pdf"; }
export -f a2ps_to_pdf
export work

for text in "$texts/medium.txt" "$work/lines100k.txt"; do
    echo "== $(basename "$text") ($(wc -l <"$text") lines, $(($(wc -c <"$text") / 1000000)) MB)"
    rm -f "$work/rows"
    echo " layout:"
    measure "vell layout (no output)" stdout "$ours" layout "$text"
    measure "enscript -> PostScript" "$work/e.ps" enscript -q -p "$work/e.ps" "$text"
    measure "a2ps -> PostScript" "$work/a.ps" a2ps -q -1 -o "$work/a.ps" "$text"
    paps_cmd=(sh -c 'paps --encoding=CP1252 --paper=letter --font="Monospace 10" "$1" >"$2"' paps "$text" "$work/p.ps")
    if command -v paps >/dev/null; then
        measure "paps -> PostScript" "$work/p.ps" "${paps_cmd[@]}"
    else
        measure "paps -> PostScript" stdout paps
    fi
    echo " to PDF:"
    measure "vell layout + PDF" stdout "$ours" pdf "$text" "$work/vell.pdf"
    if command -v ps2pdf >/dev/null && command -v a2ps >/dev/null; then
        measure "a2ps + ps2pdf" "$work/a2ps.ps" bash -c 'a2ps_to_pdf "$1"' a2ps_to_pdf "$text"
    else
        echo "  a2ps + ps2pdf            not measured: a2ps or ps2pdf (ghostscript) is not installed"
    fi
done
