#!/usr/bin/env bash
# A large return opened in a new program, as a whole process: the developer sample return of
# `locations` locations (page 1's hidden "Generate Data"), written once by the program and kept in
# the build folder, opened by File > Open in a new `taborn --text` that then quits. The figure is
# the CPU time beyond start-up (the same program started and quit without opening anything, as
# many times, subtracted) and the process's peak resident size. Pinned to the cores given.
#   bench/large_return_open.sh [locations] [runs] [cores]     (default: 4096 locations, 5 runs, core 0)
# The build runs VARNO_JOBS jobs at once (default 4).
set -euo pipefail
cd "$(dirname "$0")/.."
locations=${1:-4096}
runs=${2:-5}
cores=${3:-0}
source bench/release_taborn.sh

file="$(pwd)/$build/bench-returns/sample-$locations.C$yy"
if [ ! -f "$file" ]; then
  mkdir -p "$(dirname "$file")"
  printf '%s\n' "dblclick frmPage1.FrmForm1Page1" "answer $word" "click frmPage1.cmdGenerateData" "answer $locations" \
    "menu File > Save As" "answer $file.part" "quit" >"$scratch/write.txt"
  "$exe" --text <"$scratch/write.txt" >"$scratch/write.out" 2>&1
  [ -f "$file.part" ] || { cat "$scratch/write.out"; exit 1; }
  mv "$file.part" "$file"
fi

printf '%s\n' "quit" >"$scratch/quit.txt"
printf '%s\n' "menu File > Open ..." "answer $file" "caption" "quit" >"$scratch/open.txt"
"$exe" --text <"$scratch/quit.txt" >/dev/null  # warms the page cache
"$exe" --text <"$scratch/open.txt" >"$scratch/open.out" 2>&1
grep -q "using $file (Unchanged)" "$scratch/open.out" || { cat "$scratch/open.out"; exit 1; }

# One process per run; /usr/bin/time's hundredths of a second are fine at these sizes.
measure() {
  /usr/bin/time -f '%U %S %M' -o "$scratch/time.txt" taskset -c "$cores" "$exe" --text <"$1" >/dev/null 2>&1
  read -r user system peak <"$scratch/time.txt"
  awk -v u="$user" -v s="$system" -v m="$peak" 'BEGIN { printf "%.3f %.1f\n", u + s, m / 1024 }'
}
printf 'file: %s (%s bytes), cores %s\n' "$file" "$(stat -c %s "$file")" "$cores"
for ((r = 1; r <= runs; r++)); do
  read -r startCpu startPeak < <(measure "$scratch/quit.txt")
  read -r openCpu openPeak < <(measure "$scratch/open.txt")
  awk -v a="$startCpu" -v b="$openCpu" -v pa="$startPeak" -v pb="$openPeak" -v r="$r" 'BEGIN {
    printf "run %d: start and quit %.0f ms CPU (%.1f MiB); with the open %.0f ms CPU (%.1f MiB peak): the open %.0f ms CPU beyond start-up\n",
           r, a * 1000, pa, b * 1000, pb, (b - a) * 1000
  }'
done
