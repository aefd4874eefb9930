#!/usr/bin/env bash
# Builds the programs and starts one in the text front end.
#   ./run.sh          the corporate edition (taborn)
#   ./run.sh mirest   the individual edition
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-packages.sh
program="${1:-taborn}"
case "$program" in
  taborn|mirest) ;;
  *) echo "usage: ./run.sh [taborn|mirest]" >&2; exit 2 ;;
esac
cmake --preset dev >/dev/null
cmake --build build --target "$program" >/dev/null
exec "build/bin/$program"
