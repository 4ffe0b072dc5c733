#!/usr/bin/env bash
# Memory and time per control of `morphel preview` on large made-up forms (scripts/large_form.sh),
# each size run RUNS times (default 3) in a process of its own, the least time and the least peak
# resident size kept. Memory per control: (peak RSS at the largest size - at 1 control) / controls;
# time per control: (t(N) - t(1)) / N at each size. Use a Release build; the machine's load at the
# start is printed, since a shared machine moves the times.
#   scripts/preview_figures.sh build-rel [SIZES] [RUNS]
#   scripts/preview_figures.sh build-rel "5000 10000 20000 100000" 3
set -euo pipefail
build_dir=$(realpath "${1:?usage: preview_figures.sh BUILD_DIR [SIZES] [RUNS]}")
sizes=${2:-5000 10000 20000 100000}
runs=${3:-3}
tool="$build_dir/tools/morphel/morphel"
[ -x "$tool" ] || { echo "no tool at $tool" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$(dirname "$0")/.."

# measure N: prints "SECONDS KB", the least of the runs.
measure() {
  local form="$work/f$1.frm" best_s="" best_kb=""
  [ -f "$form" ] || bash scripts/large_form.sh "$1" >"$form"
  for _ in $(seq "$runs"); do
    local t0 t1 kb s
    t0=$(date +%s%N)
    kb=$( { /usr/bin/time -f "%M" "$tool" preview "$form" >/dev/null; } 2>&1 | tail -n 1)
    t1=$(date +%s%N)
    s=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.4f", (b - a) / 1e9 }')
    if [ -z "$best_s" ] || awk -v a="$s" -v b="$best_s" 'BEGIN { exit !(a < b) }'; then best_s=$s; fi
    if [ -z "$best_kb" ] || [ "$kb" -lt "$best_kb" ]; then best_kb=$kb; fi
  done
  echo "$best_s $best_kb"
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg); least of $runs runs"
read -r base_s base_kb < <(measure 1)
printf "%8s %9s %11s %12s %13s\n" controls seconds "peak RSS" "us/control" "KB/control"
printf "%8s %9s %8s MB %12s %13s\n" 1 "$base_s" "$(awk -v k="$base_kb" 'BEGIN { printf "%.1f", k / 1024 }')" - -
for n in $sizes; do
  read -r s kb < <(measure "$n")
  awk -v n="$n" -v s="$s" -v kb="$kb" -v bs="$base_s" -v bkb="$base_kb" 'BEGIN {
    printf "%8d %9.3f %8.1f MB %12.2f %13.3f\n", n, s, kb / 1024, (s - bs) / n * 1e6,
           (kb - bkb) / n
  }'
done
