#!/usr/bin/env bash
# Times `morphel convert PROJECT.vbp` end to end on a made-up project of N forms (default 100):
# the conversion, the configure and build of what it writes (against BUILD_DIR installed into a
# folder of its own), and the start of the program (offscreen, until its startup form is shown;
# then every other form opened once).
#   scripts/project_timing.sh build/dev [N]
# MORPHEL_JOBS sets the build's parallel jobs (default: all cores).
set -euo pipefail
build_dir=$(realpath "${1:?usage: project_timing.sh BUILD_DIR [N]}")
count=${2:-100}
jobs=${MORPHEL_JOBS:-$(nproc)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$(dirname "$0")/.."

cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null
python3 scripts/make_project.py "$count" "$work/project"
seconds() { date +%s.%N; }
t0=$(seconds)
"$build_dir/tools/morphel/morphel" convert "$work/project/Big.vbp" -o "$work/app"
t1=$(seconds)

# The program as written, and beside it a driver that times its start.
mkdir -p "$work/driver"
cat >"$work/driver/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(driver LANGUAGES CXX)
add_subdirectory($work/app app)
add_executable(driver driver.cpp)
target_link_libraries(driver PRIVATE Big_forms)
CMAKE
{
  echo '#include <QApplication>'
  echo '#include <chrono>'
  echo '#include <cstdio>'
  echo '#include "startup.h"'
  for i in $(seq -f '%03g' 2 "$count"); do echo "#include \"frmForm$i.h\""; done
  echo 'int main(int argc, char** argv) {'
  echo '  const auto start = std::chrono::steady_clock::now();'
  echo '  QApplication app(argc, argv);'
  echo '  const auto windows = OpenStartupForms();'
  echo '  QApplication::processEvents();'
  echo '  const auto shown = std::chrono::steady_clock::now();'
  echo '  {'
  for i in $(seq -f '%03g' 2 "$count"); do echo "    forms::frmForm$i form$i; form$i.show();"; done
  echo '    QApplication::processEvents();'
  echo '  }'
  echo '  const auto all = std::chrono::steady_clock::now();'
  echo '  using ms = std::chrono::duration<double, std::milli>;'
  echo '  std::printf("start to the startup form shown: %.0f ms; every other form opened: %.0f ms\n",'
  echo '              ms(shown - start).count(), ms(all - shown).count());'
  echo '  return windows.empty() ? 1 : 0;'
  echo '}'
} >"$work/driver/driver.cpp"

t2=$(seconds)
cmake -S "$work/driver" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_PREFIX_PATH="$work/prefix" >"$work/configure.log"
t3=$(seconds)
cmake --build "$work/build" --parallel "$jobs" --target Big >"$work/build.log"
t4=$(seconds)
cmake --build "$work/build" --parallel "$jobs" --target driver >>"$work/build.log"
QT_QPA_PLATFORM=offscreen "$work/build/driver" 2>/dev/null
awk -v n="$count" -v j="$jobs" -v a="$t0" -v b="$t1" -v c="$t2" -v d="$t3" -v e="$t4" 'BEGIN {
  printf "convert %s forms: %.2f s; configure: %.2f s; build the program (%s jobs): %.1f s\n",
         n, b - a, d - c, j, e - d }'
