#!/usr/bin/env bash
# Builds Lexicard and runs every test: ./test.sh [ctest arguments, e.g. -R lists]
set -u
cd "$(dirname "$0")"
. ./scripts_common.sh
lexicard_install_packages
lexicard_build build/main

# Tests that need a real window run under an X server of our own, on a display
# number Xvfb picks itself so that it never collides with one already running.
fifo=$(mktemp -u)
mkfifo "$fifo"
# -noreset: by default the server resets when its last client leaves, and a program
# that connects during that moment is refused ("could not connect to display").
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null; rm -f "$fifo"' EXIT
read -r -t 20 display_number <"$fifo" || display_number=
display=":${display_number}"
for _ in $(seq 50); do
  xdpyinfo -display "$display" >/dev/null 2>&1 && break
  sleep 0.1
done
export LEXICARD_TEST_DISPLAY="$display"

# A print system of our own for the printing tests; they say why they skip without it.
. tests/support/print-system.sh
if ! lexicard_print_system_start; then
  echo "Print system for the tests not started: $LEXICARD_PRINT_SYSTEM_WHY" >&2
  export LEXICARD_TEST_CUPS_WHY="$LEXICARD_PRINT_SYSTEM_WHY"
fi
trap 'lexicard_print_system_stop; kill $xvfb_pid 2>/dev/null; rm -f "$fifo"' EXIT

# The tests expect the source (English) texts: the interface follows the system's
# language, and the language tests set theirs themselves.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
(cd build/main && ctest --output-on-failure --timeout 600 "$@")
