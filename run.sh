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
# A first build takes minutes: each of its steps is shown as one line with the share done, so it
# is not taken for a hang. The build's full messages are shown when it fails.
log=$(mktemp)
echo "Configuring the build (build/) ..."
if ! cmake --preset dev >"$log" 2>&1; then
  cat "$log" >&2
  rm -f "$log"
  exit 1
fi
echo "Building $program (a first build takes several minutes, later ones only what changed) ..."
if ! NINJA_STATUS="[%p %f/%t] " cmake --build build --target "$program" 2>&1 | tee "$log" |
  sed -u -n -e 's|Building CXX object CMakeFiles/[^/ ]*\.dir/|Compiling |' -e 's|\.o$||' -e '/^\[ *[0-9]*% /p'; then
  cat "$log" >&2
  rm -f "$log"
  exit 1
fi
rm -f "$log"
exec "build/bin/$program" "${options[@]}"
