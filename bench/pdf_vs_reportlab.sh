#!/bin/sh
# The whole flash document of a 32,767-entry list (5 x 5, back grid, 2,622 Letter
# pages) as one PDF: lexicard-render against a ReportLab script drawing the same pages,
# run alternately, best of RUNS. Prints time (wall and CPU), peak memory and the ratio.
#
#   bench/pdf_vs_reportlab.sh [BUILD_DIR] [RUNS]     (a Release build; default build/release, 3)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build/release}
runs=${2:-3}
render="$build/tools/lexicard-render"
[ -x "$render" ] || { echo "no $render: build the lexicard-render target first" >&2; exit 1; }

python=/usr/bin/python3
if ! "$python" -c 'import reportlab' 2>/dev/null; then
    if [ "$(id -u)" = 0 ]; then apt-get install -y python3-reportlab
    else sudo apt-get install -y python3-reportlab; fi
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
: >"$work/settings.ini" # every option at its default

# Made-up syllable words, each with a definition of about ten words.
"$python" - "$work/list.dat" <<'EOF'
import sys
syllables = ["ba", "ko", "ri", "tu", "me", "sa", "lo", "ne", "vi", "da"]
entries = []
for i in range(32767):
    word, n = "", i + 1
    while n:
        word, n = word + syllables[n % 10], n // 10
    entries.append((word, "the meaning of %s in a sentence of about ten words" % word))
lines = [str(max(len(w) for w, _ in entries)), str(max(len(d) for _, d in entries)),
         str(len(entries))]
for word, definition in entries:
    lines += ['"%s"' % word, '"%s"' % definition]
open(sys.argv[1], "w", newline="").write("\r\n".join(lines) + "\r\n")
EOF

args="--settings $work/settings.ini --seed 1 --flash --rows 5 --cols 5"
# shellcheck disable=SC2086
"$render" $args --json "$work/doc.json" "$work/list.dat" 2>/dev/null
"$python" "$here/reportlab_pages.py" prepare "$work/doc.json" "$work/items.txt"
rm "$work/doc.json"

# Best wall time of the runs, with that run's CPU time and the highest peak.
measure() { # name, command...
    name=$1
    shift
    /usr/bin/time -f "%e %U %S %M" -o "$work/t" "$@" >/dev/null 2>"$work/err" ||
        { cat "$work/err" >&2; exit 1; }
    read -r wall user sys kb <"$work/t"
    echo "$name $wall $user $sys $kb" >>"$work/results"
}
for i in $(seq "$runs"); do
    # shellcheck disable=SC2086
    measure lexicard "$render" $args --pdf "$work/lexicard.pdf" "$work/list.dat"
    measure reportlab "$python" "$here/reportlab_pages.py" draw "$work/items.txt" "$work/reportlab.pdf"
done

pages() { pdfinfo "$1" 2>/dev/null | awk '/^Pages:/ { print $2 }'; }
awk -v lp="$(pages "$work/lexicard.pdf")" -v rp="$(pages "$work/reportlab.pdf")" '
    !($1 in wall) || $2 < wall[$1] { wall[$1] = $2; cpu[$1] = $3 + $4 }
    $5 > peak[$1] { peak[$1] = $5 }
    END {
        printf "%-10s %6s %9s %9s %8s\n", "", "pages", "wall s", "CPU s", "peak MB"
        printf "%-10s %6s %9.2f %9.2f %8.1f\n", "lexicard", lp, wall["lexicard"], cpu["lexicard"], peak["lexicard"] / 1024
        printf "%-10s %6s %9.2f %9.2f %8.1f\n", "reportlab", rp, wall["reportlab"], cpu["reportlab"], peak["reportlab"] / 1024
        printf "ratio lexicard / reportlab: wall %.2f, CPU %.2f, peak memory %.2f\n",
            wall["lexicard"] / wall["reportlab"], cpu["lexicard"] / cpu["reportlab"],
            peak["lexicard"] / peak["reportlab"]
    }' "$work/results"
