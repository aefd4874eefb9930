#!/usr/bin/env bash
# Builds the programs and starts one: on the desktop when there is one, else in the text front end.
#   ./run.sh          the corporate edition (taborn)
#   ./run.sh mirest   the individual edition
#   --text            the text front end even where a desktop is there
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-packages.sh
program=taborn
options=()
for arg in "$@"; do
  case "$arg" in
    taborn|mirest) program="$arg" ;;
    --text) options+=(--text) ;;
    *) echo "usage: ./run.sh [taborn|mirest] [--text]" >&2; exit 2 ;;
  esac
done
cmake --preset dev >/dev/null
cmake --build build --target "$program" >/dev/null
exec "build/bin/$program" "${options[@]}"
