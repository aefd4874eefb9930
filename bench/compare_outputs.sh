#!/usr/bin/env bash
# A byte comparison of what two builds print and save: each build's bench_reference_outputs writes
# both editions' developer sample return printed in full, saved, opened, saved and printed again,
# and a new return saved, with the same manual clock, into a folder of its own; every file is then
# compared byte for byte. Both builds are Release builds with the benchmarks on (an older tree gets
# bench/reference_outputs.cpp copied in before it is built). Exits 1 when a file differs.
#   bench/compare_outputs.sh BEFORE_BUILD [AFTER_BUILD]      (default after: build-rel)
set -euo pipefail
cd "$(dirname "$0")/.."
before=$1
after=${2:-build-rel}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for side in before after; do
  mkdir -p "$scratch/$side"
  VARNO_REFERENCE_OUT="$scratch/$side" "${!side}/bin/bench_reference_outputs" >"$scratch/$side.log" 2>&1 ||
    { cat "$scratch/$side.log"; exit 2; }
done
status=0
for file in "$scratch"/before/*; do
  name=$(basename "$file")
  if cmp -s "$file" "$scratch/after/$name"; then
    printf 'same       %s (%s bytes)\n' "$name" "$(stat -c %s "$file")"
  else
    printf 'DIFFERENT  %s\n' "$name"
    status=1
  fi
done
[ "$(ls "$scratch/before" | wc -l)" -eq "$(ls "$scratch/after" | wc -l)" ] || { echo "the builds wrote different files"; status=1; }
exit $status
