#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them; extra arguments go to every benchmark program
# (for example --benchmark_filter=Pass).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
bash scripts/deps.sh test
dir=build/bench
configure "$dir" -DCMAKE_BUILD_TYPE=Release -DMORPHEL_BUILD_TESTS=OFF
build "$dir" "the benchmarks"
for b in "$dir"/bench/*_bench "$dir"/adapters/qt/bench/*_bench; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b") =="
  QT_QPA_PLATFORM=offscreen "$b" --benchmark_counters_tabular=true "$@"
done
# wx draws through GTK, which needs an X server: a private Xvfb with openbox.
if [ -x "$dir/adapters/wx/bench/wx_resize_bench" ]; then
  echo "== wx_resize_bench =="
  adapters/qt/tests/window_manager/run_with_window_manager.sh "$dir/adapters/wx/bench/wx_resize_bench" 40
fi
