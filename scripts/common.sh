# Helpers the scripts share (sourced, not run): configure and build quietly, show progress on a
# terminal, and on a failure show the end of the log instead of swallowing it.

jobs=${MORPHEL_JOBS:-$(nproc)}

# configure DIR CMAKE-ARGS...: the log goes to DIR/configure.log; the parts left out for a
# missing dependency are said.
configure() {
  local dir=$1
  shift
  mkdir -p "$dir"
  if ! cmake -S . -B "$dir" -G Ninja "$@" >"$dir/configure.log" 2>&1; then
    echo "configure failed; the end of $dir/configure.log:" >&2
    tail -n 40 "$dir/configure.log" >&2
    exit 1
  fi
  grep -h '^-- Morphel: ' "$dir/configure.log" | sed 's/^-- /  /' || true
}

# build DIR WHAT [TARGET...]: builds (all, or the targets) into DIR/build.log, with a line of
# progress on a terminal; on failure prints the first errors and the end of the log.
build() {
  local dir=$1 what=$2
  shift 2
  local args=()
  for target in "$@"; do args+=(--target "$target"); done
  local first=""
  [ -f "$dir/.built" ] || first=" (first run takes about $(estimate "$what"))"
  echo "building $what$first …"
  local status=0
  cmake --build "$dir" -j "$jobs" "${args[@]}" 2>&1 | tee "$dir/build.log" | progress ||
    status=${PIPESTATUS[0]}
  if [ "$status" -ne 0 ]; then
    echo "build failed; the errors in $dir/build.log:" >&2
    grep -E -m 20 -A 6 '(error|Error):' "$dir/build.log" >&2 || tail -n 60 "$dir/build.log" >&2
    echo "…" >&2
    tail -n 15 "$dir/build.log" >&2
    exit 1
  fi
  touch "$dir/.built"
}

estimate() {
  case $1 in
    *tests*) echo "3 minutes" ;;
    *) echo "a minute" ;;
  esac
}

# Ninja's [done/total] lines as one line that updates in place, on a terminal only.
progress() {
  if [ -t 1 ]; then
    local line
    while IFS= read -r line; do
      if [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]]; then
        printf '\r  %s/%s' "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
      fi
    done
    printf '\r\033[K'
  else
    cat >/dev/null
  fi
}
