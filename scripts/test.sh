#!/usr/bin/env bash
# The test command: installs what is missing, builds with warnings as errors, runs the tests,
# then builds and runs them again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test

jobs=$(nproc)
run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DMORPHEL_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

export QT_QPA_PLATFORM=offscreen
echo "== build and test =="
run_suite build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== build and test under AddressSanitizer + UndefinedBehaviorSanitizer =="
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
run_suite build/asan -DCMAKE_BUILD_TYPE=Debug -DMORPHEL_SANITIZE=ON -DMORPHEL_BUILD_BENCH=OFF
