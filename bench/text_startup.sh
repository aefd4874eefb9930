#!/usr/bin/env bash
# The text front end's start-up as a whole process: builds the Release programs, then starts one in
# the text front end and quits it, `runs` times in a row under /usr/bin/time, after one run that
# warms the page cache and writes the first-run marker. Reports the mean CPU time of a run (user +
# system, the loop's own forks included), the largest peak resident size, and the shared libraries
# the program maps. The CPU time is taken over the whole loop because /usr/bin/time prints
# hundredths of a second, too coarse for one run.
#   bench/text_startup.sh [taborn|mirest] [runs]      (default: taborn, 10 runs)
# The build runs VARNO_JOBS jobs at once (default 4).
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-taborn}
runs=${2:-10}
build=build-rel
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNO_TESTS=OFF -DVARNO_BENCH=ON >/dev/null
cmake --build "$build" -j "${VARNO_JOBS:-4}" --target "$program" >/dev/null
exe="$build/bin/$program"

settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
export XDG_CONFIG_HOME="$settings"
printf 'quit\n' >"$settings/quit.txt"
"$exe" --text <"$settings/quit.txt" >/dev/null
/usr/bin/time -f '%U %S %M' -o "$settings/time.txt" \
  sh -c 'i=0; while [ "$i" -lt "$2" ]; do "$1" --text <"$3" >/dev/null; i=$((i + 1)); done' \
  loop "$exe" "$runs" "$settings/quit.txt"

read -r user system peak <"$settings/time.txt"
libraries=$(ldd "$exe" | wc -l)
awk -v u="$user" -v s="$system" -v m="$peak" -v n="$runs" -v p="$program" -v l="$libraries" 'BEGIN {
  printf "%s --text, start and quit, %d runs: mean CPU %.1f ms (user + system), peak RSS %.1f MiB; ldd lists %d shared objects\n",
         p, n, (u + s) * 1000 / n, m / 1024, l
}'
