#!/usr/bin/env bash
# Runs lexicard-render on each hostile input of bench/hostile-inputs.py and prints its
# time, peak memory, exit status and first message. Usage:
#   bench/hostile.sh RENDER INPUTS [SECONDS]   (each run is stopped after SECONDS, default 120)
set -u
render=$1
in=$(cd "$2" && pwd)
limit=${3:-120}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=offscreen

run() { # run NAME [options] LIST: one case
  local name=$1
  shift
  local started=$SECONDS
  (cd "$work" && timeout -k 5 "$limit" /usr/bin/time -f "%e s %M KB" -o "$work/time" \
    "$render" --seed 1 --pdf "$work/out.pdf" "$@" > /dev/null 2> "$work/err")
  local status=$?
  local figures
  figures=$(tail -1 "$work/time" 2>/dev/null)
  case $status in
  124 | 137) figures="stopped after $((SECONDS - started)) s" ;;
  *) grep -q 'terminated by signal' "$work/time" && figures="$figures, $(head -1 "$work/time")" ;;
  esac
  printf '%-22s %-22s exit %-3s %s\n' "$name" "$figures" "$status" \
    "$(tr '\n\0' ' ?' < "$work/err" | head -c 300)"
  rm -f "$work/time" "$work/err"
}

run nest-text "$in/nest-text.kvtml"
run nest-o "$in/nest-o.kvtml"
run entity "$in/entity.kvtml"
run entity-spread "$in/entity-spread.kvtml"
run entity-15mb "$in/entity-15mb.kvtml"
run attributes "$in/attributes.kvtml"
run ampersands "$in/ampersands.txt"
run rows "$in/rows.csv"
run long-name "$in/long-name/list.dat"
run crowded "$in/crowded/list.dat"
run svg-fifo "$in/svg-fifo/list.dat"
run wmf-fifo "$in/wmf-fifo/list.dat"
run big-pngs "$in/big-pngs/list.dat"
run svg-held "$in/svg-held/list.dat"
run svg-pictures "$in/svg-pictures/list.dat"
cp "$in/cwd/here.svg" "$work/here.svg"
run working-folder "$in/cwd-list/list.dat"
rm -f "$work/here.svg"
run nul "$in/nul/list.dat"
run identifiers --json - "$in/identifiers.kvtml"
run oversize "$in/oversize/list.dat"

# Round 3: text with nothing to draw, long words, huge fonts and budgets.
run zwsp-one --flash "$in/zwsp-one.dat"
run zwsp-five --flash "$in/zwsp-five.dat"
run bidi-flash --flash "$in/bidi.dat"
run bidi-bingo --bingo --call-list "$in/bidi.dat"
run invisible-csv --flash "$in/invisible.csv"
run zwsp-title --bingo --sheets 10 --title "$(printf '\u200b%.0s' $(seq 20000))" "$in/words30.dat"
run mixed-call-list --bingo --call-list "$in/mixed.dat"
run mixed-flash --flash "$in/mixed.dat"
run font-name --settings "$in/font-name.conf" --bingo --sheets 100 --json "$work/out.json" "$in/words30.dat"
run shrink-1638 --settings "$in/shrink-1638.conf" --bingo "$in/words30.dat"
run shrink-1638-cjk --settings "$in/shrink-1638.conf" --flash "$in/cjk-long.dat"
run font-1638 --settings "$in/font-1638.conf" --bingo "$in/words30.dat"
run simulate --bingo --simulate 100000 "$in/words32767.dat"
run paper --settings "$in/paper.conf" --flash --png "$work/png" "$in/words30.dat"
run blank-rows --flash "$in/blank-rows.csv"
