#!/usr/bin/env bash
# bench/still_screen.sh [SECONDS]: how much of one core the optimised program takes while its login
# screen stands still, in a virtual X server of its own. Build it first with
# `scripts/build release veskora`. The data folder is a new, empty one.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
program=$PWD/build/release/veskora
if [[ ! -x $program ]]; then
  echo "There is no $program: run scripts/build release veskora" >&2
  exit 1
fi

measure() {
  local program=$1 seconds=$2
  data=$(mktemp -d)
  trap 'rm -rf "$data"' EXIT
  XDG_DATA_HOME=$data XDG_CONFIG_HOME=$data "$program" 2>/dev/null &
  local app=$!
  # Long enough for the login screen to come and for the first second of busy frames to end.
  sleep 10
  kill -0 "$app"
  local before after
  before=$(awk '{ print $14 + $15 }' "/proc/$app/stat")
  sleep "$seconds"
  after=$(awk '{ print $14 + $15 }' "/proc/$app/stat")
  kill -TERM "$app"
  wait "$app"
  awk -v used="$((after - before))" -v tick="$(getconf CLK_TCK)" -v seconds="$seconds" \
    'BEGIN { printf "A still screen took %.2f%% of one core over %d s\n", 100 * used / tick / seconds,
                    seconds }'
}

if [[ ${VESKORA_IN_XVFB:-} == 1 ]]; then
  measure "$program" "$seconds"
else
  VESKORA_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1368x768x24" "$0" "$seconds"
fi
