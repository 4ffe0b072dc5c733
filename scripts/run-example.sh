#!/usr/bin/env bash
# The main job: builds the command-line tool and previews a shipped example form at 150 % of its
# design size, printing the layout table and writing the picture to out/preview.svg.
# Usage: scripts/run-example.sh [FORM.frm] [more preview options]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
dir=build/main
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMORPHEL_BUILD_TESTS=OFF \
  -DMORPHEL_BUILD_BENCH=OFF -DMORPHEL_QT=OFF >/dev/null
cmake --build "$dir" --target morphel -j "$(nproc)" >/dev/null
form=${1:-examples/forms/customer.frm}
shift || true
mkdir -p out
"$dir/tools/morphel/morphel" preview "$form" --scale 150 --svg out/preview.svg "$@"
echo "picture: out/preview.svg"
