#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over the given source files, or over every .cpp
# file of src/, tests/ and bench/ that the build compiles, several at a time. Needs a configured
# build (its compile_commands.json): the test build by default, or -p DIR. Prints each finding once
# (a header's finding repeats in every file that includes it) and then a count per check.
#   scripts/tidy.sh                      the whole tree
#   scripts/tidy.sh src/shell/*.cpp      some files
#   scripts/tidy.sh -p build -j 4 FILE   another build folder, four at a time
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-test
jobs=$(( $(nproc) / 2 > 0 ? $(nproc) / 2 : 1 ))
while getopts "p:j:" opt; do
  case $opt in
    p) build=$OPTARG ;;
    j) jobs=$OPTARG ;;
    *) echo "usage: $0 [-p build-dir] [-j jobs] [file.cpp ...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
if [[ ! -f $build/compile_commands.json ]]; then
  echo "$build/compile_commands.json is missing: configure that build first (cmake --preset test)" >&2
  exit 2
fi
if (($# > 0)); then
  files=("$@")
else
  # Every translation unit of the build that lives in src/, tests/ or bench/.
  mapfile -t files < <(grep -o '"file": "[^"]*"' "$build/compile_commands.json" | sed -E 's/"file": "(.*)"/\1/' \
    | grep -E "^$PWD/(src|tests|bench)/" | sed "s|^$PWD/||" | sort -u)
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# Each file's findings go to a file of their own so that parallel runs do not interleave.
printf '%s\n' "${files[@]}" | xargs -P "$jobs" -I{} sh -c \
  'clang-tidy -p "$1" --quiet "$2" >"$3/$(printf %s "$2" | tr / _).log" 2>/dev/null || true' _ "$build" {} "$out"
log=$out/all
cat "$out"/*.log >"$log"
# One finding is its "file:line:col: warning: ... [check]" line and the lines under it up to the next finding.
awk '/^[^ ].*:[0-9]+:[0-9]+: (warning|error): / { key = $0; keep = !(key in seen); seen[key] = 1 }
     /^[0-9]+ warnings? (and [0-9]+ errors? )?generated/ { next }
     keep { print }' "$log"
echo "--- findings per check"
grep -E '^[^ ].*:[0-9]+:[0-9]+: (warning|error): ' "$log" | sort -u | grep -oE '\[[a-z0-9.,-]+\]$' | sort | uniq -c | sort -rn
