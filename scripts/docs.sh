#!/usr/bin/env bash
# Generates the API documentation from the public headers with Doxygen into build/docs/docs/html
# and fails on any Doxygen warning.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
bash scripts/deps.sh docs
dir=build/docs
configure "$dir" -DMORPHEL_BUILD_TESTS=OFF -DMORPHEL_BUILD_BENCH=OFF -DMORPHEL_BUILD_TOOLS=OFF \
  >/dev/null
cmake --build "$dir" --target docs >/dev/null
if [ -s "$dir/docs/warnings.log" ]; then
  cat "$dir/docs/warnings.log" >&2
  echo "docs: Doxygen warnings (above)" >&2
  exit 1
fi
echo "API documentation: $dir/docs/html/index.html"
