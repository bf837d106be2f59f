#!/usr/bin/env bash
# Builds Lexicard and starts it: ./run.sh [LIST]
set -u
cd "$(dirname "$0")"
. ./scripts_common.sh
lexicard_install_packages
lexicard_build build/main
exec build/main/src/lexicard "$@"
