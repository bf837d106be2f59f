#!/usr/bin/env bash
# Builds Lexicard and runs every test: ./test.sh [ctest arguments, e.g. -R lists]
set -u
cd "$(dirname "$0")"
. ./scripts_common.sh
lexicard_install_packages
lexicard_build build/main

# Tests that need a real window run under an X server of our own.
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null' EXIT
for _ in $(seq 50); do
  xdpyinfo -display "$display" >/dev/null 2>&1 && break
  sleep 0.1
done
export LEXICARD_TEST_DISPLAY="$display"

cd build/main && ctest --output-on-failure --timeout 600 "$@"
