#!/usr/bin/env bash
# A season's batch print as a whole process: the developer sample return with three locations,
# copied 1,000 times into one folder, printed by File > Batch Print... through the text front end
# (Select All, Print, the printer dialog), one PDF per return. Builds the Release program, writes
# the returns once (they are kept in the build folder for later runs), then runs the batch `runs`
# times under /usr/bin/time, pinned to the cores given (default 0,1). Each run starts from the same
# settings folder and an empty PDF folder of its own; the program's start and quit are part of the
# figure. The PDFs are removed only when the script ends: ext4 without a journal steps over every
# inode deleted in the last minutes when it creates a file, so a run right after the removal of the
# previous run's 1,000 PDFs pays up to a tenth more CPU for it (as does a run started within a few
# minutes of another script's end).
#   bench/batch_print_run.sh [returns] [runs] [cores]      (default: 1000 returns, 3 runs, cores 0,1)
# The build runs VARNO_JOBS jobs at once (default 4).
set -euo pipefail
cd "$(dirname "$0")/.."
returns=${1:-1000}
runs=${2:-3}
cores=${3:-0,1}
source bench/release_taborn.sh

# The returns, written once: the sample return saved by the program, then copied.
folder="$(pwd)/$build/bench-returns/batch-$returns"
if [ ! -f "$folder/client$((10000 + returns - 1)).C$yy" ]; then
  rm -rf "$folder"
  mkdir -p "$folder"
  printf '%s\n' "dblclick frmPage1.FrmForm1Page1" "answer $word" "click frmPage1.cmdGenerateData" "answer 3" \
    "menu File > Save As" "answer $folder/model.C$yy" "quit" >"$scratch/write.txt"
  "$exe" --text <"$scratch/write.txt" >"$scratch/write.out" 2>&1
  [ -f "$folder/model.C$yy" ] || { cat "$scratch/write.out"; exit 1; }
  for ((i = 0; i < returns; i++)); do cp "$folder/model.C$yy" "$folder/client$((10000 + i)).C$yy"; done
  rm "$folder/model.C$yy"
fi

# The folder list opened from the root down, as a user clicks through it.
picks="pick WinSeek.dirList /"
at=""
IFS=/ read -ra parts <<<"${folder#/}"
for part in "${parts[@]}"; do
  at="$at/$part"
  picks="$picks"$'\n'"pick WinSeek.dirList $at"
done

cp -r "$settings" "$scratch/settings-clean"
for ((r = 1; r <= runs; r++)); do
  rm -rf "$settings"
  cp -r "$scratch/settings-clean" "$settings"
  mkdir -p "$scratch/pdfs-$r"
  printf '%s\n' "menu File > Batch Print..." "$picks" "click WinSeek.CmdSelectAll" "click WinSeek.CmdPrint" \
    "click frmVARNO.cmdPrint" "answer $scratch/pdfs-$r" "answer OK" "quit" >"$scratch/batch.txt"
  /usr/bin/time -f '%e %U %S %M' -o "$scratch/time.txt" taskset -c "$cores" "$exe" --text <"$scratch/batch.txt" \
    >"$scratch/batch.out" 2>&1
  if ! grep -q "Batch Print: $returns of $returns returns printed." "$scratch/batch.out"; then
    tail -n 20 "$scratch/batch.out"
    exit 1
  fi
  pdfs=$(find "$scratch/pdfs-$r" -name '*.pdf' | wc -l)
  read -r wall user system peak <"$scratch/time.txt"
  awk -v w="$wall" -v u="$user" -v s="$system" -v m="$peak" -v n="$returns" -v p="$pdfs" -v c="$cores" -v r="$r" 'BEGIN {
    printf "run %d: %d returns, %d PDFs, cores %s: wall %.2f s, CPU %.2f s (user %.2f + system %.2f), %.2f ms CPU per return, peak RSS %.1f MiB\n",
           r, n, p, c, w, u + s, u, s, (u + s) * 1000 / n, m / 1024
  }'
done
