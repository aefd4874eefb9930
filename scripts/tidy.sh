#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over every .cpp file of src/, tests/ and bench/,
# or over the given ones, several at a time, and fails when it finds anything. Headers are checked
# through the files that include them (HeaderFilterRegex in .clang-tidy).
#
# clang-tidy reads each file's compile command from a build of its own, build-tidy, configured here:
# one file per command (no unity batches, which would hide every file but the batch's first), no
# precompiled headers (GCC's cannot be read by clang), tests and benchmarks included. Nothing needs
# to be built first: no header is generated. The database is refreshed on every run, so new files
# are seen. Prints each finding once (a header's finding repeats in every file that includes it),
# then a count per check; exits 1 when there is a finding or a file clang-tidy could not read.
# clang-tidy runs at low priority (nice), so a build or a test run beside it goes first.
#   scripts/tidy.sh                      the whole tree
#   scripts/tidy.sh src/shell/*.cpp      some files
#   scripts/tidy.sh -j 2 FILE            two at a time (default 4)
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-tidy
jobs=4
while getopts "j:" opt; do
  case $opt in
    j) jobs=$OPTARG ;;
    *) echo "usage: $0 [-j jobs] [file.cpp ...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
scripts/ensure-packages.sh clang-tidy
mkdir -p "$build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARNO_TESTS=ON -DVARNO_BENCH=ON -DVARNO_UNITY_BUILD=OFF \
  -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >"$build/configure.log" 2>&1 ||
  { cat "$build/configure.log" >&2; exit 2; }
if (($# > 0)); then
  files=("$@")
else
  # Every translation unit of the build that lives in src/, tests/ or bench/.
  mapfile -t files < <(grep -o '"file": "[^"]*"' "$build/compile_commands.json" | sed -E 's/"file": "(.*)"/\1/' \
    | grep -E "^$PWD/(src|tests|bench)/" | sed "s|^$PWD/||" | sort -u)
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# Each file's findings go to a file of their own so that parallel runs do not interleave; a file
# clang-tidy could not read leaves its messages in a .failed file.
printf '%s\n' "${files[@]}" | xargs -P "$jobs" -I{} sh -c \
  'log="$3/$(printf %s "$2" | tr / _)"
   nice clang-tidy -p "$1" --quiet "$2" >"$log.log" 2>"$log.err" || { echo "$2" >"$log.failed"; cat "$log.err" >>"$log.failed"; }' \
  _ "$build" {} "$out"
log=$out/all
cat "$out"/*.log | sed "s|^$PWD/||" >"$log"
# One finding is its "file:line:col: warning: ... [check]" line and the lines under it up to the next finding.
awk '/^[^ ].*:[0-9]+:[0-9]+: (warning|error): / { key = $0; keep = !(key in seen); seen[key] = 1 }
     keep { print }' "$log"
findings=$(grep -E '^[^ ].*:[0-9]+:[0-9]+: (warning|error): ' "$log" | sort -u || true)
failed=("$out"/*.failed)
status=0
if [[ -e ${failed[0]} ]]; then
  echo "--- clang-tidy could not read ${#failed[@]} file(s):"
  for f in "${failed[@]}"; do head -5 "$f"; done
  status=1
fi
if [[ -n $findings ]]; then
  echo "--- findings per check"
  grep -oE '\[[a-z0-9.,-]+\]$' <<<"$findings" | sort | uniq -c | sort -rn
  echo "--- $(wc -l <<<"$findings") findings in ${#files[@]} files checked"
  status=1
else
  echo "--- no findings in ${#files[@]} files checked"
fi
exit $status
