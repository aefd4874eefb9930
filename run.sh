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
# The build's progress stays quiet; its messages are shown when it fails.
log=$(mktemp)
if ! { cmake --preset dev && cmake --build build --target "$program"; } >"$log" 2>&1; then
  cat "$log" >&2
  rm -f "$log"
  exit 1
fi
rm -f "$log"
exec "build/bin/$program" "${options[@]}"
