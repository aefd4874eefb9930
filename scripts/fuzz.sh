#!/usr/bin/env bash
# Runs the coverage-guided fuzz targets (libFuzzer, clang) for as long as asked.
#
#   scripts/fuzz.sh [--runs N | --seconds S] [--parallel P] [target ...]
#
# Builds build-fuzz (clang, AddressSanitizer and UndefinedBehaviorSanitizer, libFuzzer), then runs
# each target (all by default: rtf ini letter_template taborn_this_year taborn_last_year
# mirest_this_year mirest_last_year, the older layouts' taborn_old_layout taborn_oldest_layout
# mirest_older_layout mirest_last_year_layout, and dbase) for N inputs or S seconds, P at a time (1 unless told). Each
# starts from its seed corpus in tests/fuzz/corpus/<target> and keeps what it finds new in
# build-fuzz/corpus/<target>; an input that breaks a check or crashes goes to
# build-fuzz/findings/<target>/ and fails the script. Logs: build-fuzz/logs/<target>.log.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=""
seconds=""
parallel=1
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --parallel) parallel="$2"; shift 2 ;;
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

# One target: its own corpus copy first (libFuzzer adds what it finds there), the seeds second.
run_target() {
  local name="$1"
  mkdir -p "$build/corpus/$name" "$build/findings/$name"
  "$build/bin/fuzz_$name" "${limit[@]}" -max_len=65536 -timeout=20 -rss_limit_mb=2048 \
    -artifact_prefix="$build/findings/$name/" "$build/corpus/$name" "tests/fuzz/corpus/$name" \
    > "$build/logs/$name.log" 2>&1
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
