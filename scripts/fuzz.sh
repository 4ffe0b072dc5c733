#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (the Qt ones where Qt is installed) and runs each for
# SECONDS (default 60), seeded from the example forms and the test fixtures. Exits non-zero on
# the first crash, leak or sanitizer report.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
# clang 16 is the oldest of Debian's that compiles libstdc++ 12's <variant> in C++23 mode.
if ! command -v clang++-16 >/dev/null || ! dpkg-query -W libclang-rt-16-dev >/dev/null 2>&1; then
  apt-get update -qq && apt-get install -y -qq clang-16 libclang-rt-16-dev >/dev/null
fi
source scripts/common.sh
bash scripts/deps.sh

dir=build/fuzz
configure "$dir" -DCMAKE_CXX_COMPILER=clang++-16 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMORPHEL_BUILD_FUZZ=ON -DMORPHEL_BUILD_TESTS=OFF -DMORPHEL_BUILD_BENCH=OFF \
  -DMORPHEL_BUILD_TOOLS=ON -DMORPHEL_QT=AUTO >/dev/null
build "$dir" "the fuzz targets"

# Run only when named: a saved layout on a Qt window repeats much of saved_layout at a fifth of
# its speed, and CI's minute per target goes to the others.
on_demand=" qt_layout "
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$dir"/fuzz/*_fuzz; do
    t=$(basename "$f" _fuzz)
    [ -x "$f" ] && [[ $on_demand != *" $t "* ]] && targets+=("$t")
  done
fi
for t in "${targets[@]}"; do
  corpus="$dir/corpus/$t"
  mkdir -p "$corpus"
  seeds=()
  [ -d "fuzz/seeds/$t" ] && seeds+=("fuzz/seeds/$t")
  # A form file read into the in-memory runtime (frm), opened as a Qt window (qtfrm) or printed
  # by the tool (tool_output), and a saved layout restored there (saved_layout) or onto a Qt
  # window (qt_layout).
  [[ $t = qtfrm || $t = tool_output ]] && [ -d fuzz/seeds/frm ] && seeds+=(fuzz/seeds/frm)
  [ "$t" = qt_layout ] && [ -d fuzz/seeds/saved_layout ] && seeds+=(fuzz/seeds/saved_layout)
  if [[ $t = frm || $t = qtfrm || $t = tool_output ]]; then
    [ -d examples/forms ] && seeds+=(examples/forms)
    [ -d tests/fixtures/frm ] && seeds+=(tests/fixtures/frm)
    [ -d tests/fixtures/robust ] && seeds+=(tests/fixtures/robust)
    [ -d tests/fixtures/realistic ] && seeds+=(tests/fixtures/realistic)
    [ -d tests/fixtures/styles ] && seeds+=(tests/fixtures/styles)
  fi
  # The grammar's words, where a target has them, and inputs as large as real files.
  extra=()
  [ -f "fuzz/$t.dict" ] && extra+=(-dict="fuzz/$t.dict")
  [[ $t = qtfrm || $t = tool_output ]] && [ -f fuzz/frm.dict ] && extra+=(-dict=fuzz/frm.dict)
  [[ $t = frm || $t = tool_output ]] && extra+=(-max_len=65536)
  # A recipe of frm builds and resizes a form of 100,000 controls, some seconds under the
  # sanitizers; a hang is still one that lasts far longer.
  timeout=10
  [ "$t" = frm ] && timeout=30
  echo "== fuzz $t for ${seconds}s =="
  # The Qt targets open their windows offscreen.
  QT_QPA_PLATFORM=offscreen "$dir/fuzz/${t}_fuzz" -max_total_time="$seconds" -timeout="$timeout" \
    -rss_limit_mb=2048 -print_final_stats=1 "${extra[@]}" "$corpus" "${seeds[@]}" 2>"$dir/$t.log" || {
    tail -n 60 "$dir/$t.log"; echo "fuzz $t: FAILED"; exit 1; }
  grep -E '^stat::(number_of_executed_units|peak_rss_mb)|cov:' "$dir/$t.log" | tail -n 3
done
