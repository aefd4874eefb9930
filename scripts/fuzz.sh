#!/usr/bin/env bash
# Runs the coverage-guided fuzz targets (libFuzzer, clang) for as long as asked.
#
#   scripts/fuzz.sh [--runs N | --seconds S] [--parallel P] [--timeout T] [--no-merge] [target ...]
#
# Builds build-fuzz (clang, AddressSanitizer and UndefinedBehaviorSanitizer, libFuzzer), then runs
# each target (all by default: rtf ini letter_template taborn_this_year taborn_last_year
# mirest_this_year mirest_last_year, the older layouts' taborn_old_layout taborn_oldest_layout
# mirest_older_layout mirest_last_year_layout, and dbase) for N inputs or S seconds, P at a time (1 unless told). Each
# starts from its corpus in tests/fuzz/corpus/<target> (the seeds the programs write, and what
# earlier runs found) and keeps what it finds new in build-fuzz/corpus/<target>; an input that
# breaks a check or crashes goes to build-fuzz/findings/<target>/ and fails the script.
#
# After a run that found nothing, the committed corpus is merged anew, so that the next run starts
# where this one ended: libFuzzer's merge keeps the smallest inputs that together reach everything
# the corpus and the run reached, the seeds are kept whatever they reach, and the found inputs are
# cut, largest first, to the target's size cap (a table below), so the repository stays small.
# Logs: build-fuzz/logs/<target>.log and <target>.merge.log. --no-merge leaves the corpus as it is.
# An input that runs longer than T seconds (20 unless told) is a finding. The limit is wall-clock
# time: on a machine busy with other work a run at low priority may wait that long for the processor
# with an input that takes a fraction of a second alone, so such runs are given a larger T.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=""
seconds=""
parallel=1
timeout=20
merge=1
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --timeout) timeout="$2"; shift 2 ;;
    --parallel) parallel="$2"; shift 2 ;;
    --no-merge) merge=0; shift ;;
    *) targets+=("$1"); shift ;;
  esac
done
[ ${#targets[@]} -gt 0 ] || targets=(rtf ini letter_template taborn_this_year taborn_last_year mirest_this_year
  mirest_last_year taborn_old_layout taborn_oldest_layout mirest_older_layout mirest_last_year_layout dbase)
[ -n "$runs" ] || [ -n "$seconds" ] || runs=100000
# The coverage-guided build needs clang and its libFuzzer runtime; the test build's plain drivers
# replay the corpora without them.
scripts/ensure-packages.sh clang libclang-rt-dev
build=build-fuzz
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNO_SANITIZE=ON \
    -DVARNO_FUZZ=ON -DVARNO_TESTS=ON > /dev/null
fi
cmake --build "$build" -j "${VARNO_JOBS:-$(nproc)}" --target $(printf 'fuzz_%s ' "${targets[@]}") > "$build/build.log" 2>&1 ||
  { tail -40 "$build/build.log"; exit 1; }

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
limit=()
[ -n "$runs" ] && limit+=("-runs=$runs")
[ -n "$seconds" ] && limit+=("-max_total_time=$seconds")
mkdir -p "$build/logs"

fuzz_options=(-max_len=65536 -timeout="$timeout" -rss_limit_mb=2048)

# The most bytes of found inputs a target's committed corpus keeps (the seeds come on top).
size_cap() {
  case "$1" in
    taborn_this_year | taborn_last_year | mirest_this_year | mirest_last_year) echo $((192 * 1024)) ;;
    taborn_old_layout | taborn_oldest_layout | mirest_older_layout | mirest_last_year_layout | dbase) echo $((128 * 1024)) ;;
    *) echo $((64 * 1024)) ;;
  esac
}

# A found input is named by its SHA-1; a seed by what it holds.
is_found() { [[ "$(basename "$1")" =~ ^[0-9a-f]{40}$ ]]; }

# Merges the committed corpus, the run's corpus and the seeds into a new committed corpus.
merge_corpus() {
  local name="$1" committed="tests/fuzz/corpus/$name" merged="$build/merged/$name"
  rm -rf "$merged"
  mkdir -p "$merged"
  local file
  for file in "$committed"/*; do
    if [ -f "$file" ] && ! is_found "$file"; then cp "$file" "$merged/"; fi
  done
  "$build/bin/fuzz_$name" -merge=1 "${fuzz_options[@]}" "$merged" "$committed" "$build/corpus/$name" \
    > "$build/logs/$name.merge.log" 2>&1 || return $?
  local cap total=0 size
  cap=$(size_cap "$name")
  while read -r size file; do
    if is_found "$file"; then
      if [ $((total + size)) -le "$cap" ]; then total=$((total + size)); else rm -f "$file"; fi
    fi
  done < <(find "$merged" -type f -printf '%s %p\n' | sort -n)
  rm -rf "$committed"
  mv "$merged" "$committed"
}

# One target: its own working corpus first (libFuzzer adds what it finds there), the committed
# corpus second; then, when nothing was found, the merge.
run_target() {
  local name="$1"
  mkdir -p "$build/corpus/$name" "$build/findings/$name"
  "$build/bin/fuzz_$name" "${limit[@]}" "${fuzz_options[@]}" -artifact_prefix="$build/findings/$name/" \
    "$build/corpus/$name" "tests/fuzz/corpus/$name" > "$build/logs/$name.log" 2>&1 || return $?
  [ "$merge" -eq 0 ] || merge_corpus "$name"
}

failed=0
pids=()
names=()
report() {
  local name="$1" status="$2"
  local done_line
  done_line=$(grep -E "^Done [0-9]+ runs" "$build/logs/$name.log" | tail -1 || true)
  if [ "$status" -eq 0 ]; then
    echo "fuzz_$name: ${done_line:-finished}"
  else
    echo "fuzz_$name: FAILED (status $status), see $build/logs/$name.log and $build/findings/$name/"
    failed=1
  fi
}
for name in "${targets[@]}"; do
  run_target "$name" &
  pids+=($!)
  names+=("$name")
  if [ ${#pids[@]} -ge "$parallel" ]; then
    status=0
    wait "${pids[0]}" || status=$?
    report "${names[0]}" "$status"
    pids=("${pids[@]:1}")
    names=("${names[@]:1}")
  fi
done
for i in "${!pids[@]}"; do
  status=0
  wait "${pids[$i]}" || status=$?
  report "${names[$i]}" "$status"
done
exit "$failed"
