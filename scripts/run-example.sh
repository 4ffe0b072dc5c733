#!/usr/bin/env bash
# The main job: builds the command-line tool and previews a form, printing the layout table.
# Without options the form is shown at 150 % of its design size and the picture goes to
# out/preview.svg; a size option (--size, --scale) or --svg given replaces that default.
# Usage: scripts/run-example.sh [FORM.frm] [preview options]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
bash scripts/deps.sh

form=examples/forms/customer.frm
if [ $# -gt 0 ] && [[ $1 != -* ]]; then
  form=$1
  shift
fi
options=("$@")
sized="" svg=""
for ((i = 0; i < ${#options[@]}; i++)); do
  case ${options[i]} in
    --size | --scale | --size=* | --scale=*) sized=yes ;;
    --svg) svg=${options[i + 1]:-} ;;
    --svg=*) svg=${options[i]#--svg=} ;;
  esac
done
[ -n "$sized" ] || options+=(--scale 150)
if [ -z "$svg" ]; then
  svg=out/preview.svg
  mkdir -p out
  options+=(--svg "$svg")
fi

dir=build/main
configure "$dir" -DCMAKE_BUILD_TYPE=Release -DMORPHEL_BUILD_TESTS=OFF -DMORPHEL_BUILD_BENCH=OFF \
  -DMORPHEL_QT=OFF >/dev/null
build "$dir" "the tool" morphel
"$dir/tools/morphel/morphel" preview "$form" "${options[@]}"
echo "picture: $svg" >&2
