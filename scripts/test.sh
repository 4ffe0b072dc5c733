#!/usr/bin/env bash
# The test command: installs what is missing, builds with warnings as errors, runs the tests,
# then builds and runs them again under AddressSanitizer and UndefinedBehaviorSanitizer.
# Shows ctest's summary and every failure in full; the whole logs stay in build/test and
# build/asan (configure.log, build.log, ctest.log).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
bash scripts/deps.sh test

run_suite() {
  local dir=$1
  shift
  configure "$dir" -DMORPHEL_WERROR=ON "$@"
  build "$dir" "the library and its tests"
  echo "running the tests …"
  local status=0
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" >"$dir/ctest.log" 2>&1 || status=$?
  # Passing tests are one line each in the log; what remains is failures and the summary.
  grep -v -E '^ *Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed +[0-9.]+ sec$|^Test project |^Internal ctest changing' \
    "$dir/ctest.log" | sed '/^$/N;/^\n$/D'
  return "$status"
}

export QT_QPA_PLATFORM=offscreen
echo "== build and test =="
run_suite build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== build and test under AddressSanitizer + UndefinedBehaviorSanitizer =="
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
run_suite build/asan -DCMAKE_BUILD_TYPE=Debug -DMORPHEL_SANITIZE=ON -DMORPHEL_BUILD_BENCH=OFF
