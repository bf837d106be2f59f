#!/bin/bash
# Latin, Han and Hangul lists of 32,767 entries as flash cards with their PDF: CPU time
# (user) and peak memory of each, best of RUNS alternating runs.
# Usage: bench/scripts.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:?build folder}
runs=${2:-2}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$(dirname "$0")/script-lists.py" "$work"
for ((r = 1; r <= runs; ++r)); do
  for list in latin han hangul; do
    /usr/bin/time -f "$list %U s user %e s wall %M KB" -a -o "$work/times" \
      env QT_QPA_PLATFORM=offscreen "$build/tools/lexicard-render" --flash \
      --pdf "$work/$list.pdf" "$work/$list.dat" >/dev/null 2>&1
  done
done
for list in latin han hangul; do
  grep "^$list " "$work/times" | sort -k2 -n | head -1
done
