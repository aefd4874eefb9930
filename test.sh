#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs all tests.
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-packages.sh
jobs=$(nproc)
cmake --preset test
cmake --build build-test -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-test --output-on-failure -j "$jobs"
# The fuzz targets coverage-guided (clang and libFuzzer), each for a bounded number of inputs; the
# test build above replayed their corpora with its plain drivers already.
if command -v clang++ > /dev/null; then
  VARNO_JOBS="$jobs" scripts/fuzz.sh --runs 500 --parallel "$jobs"
fi
