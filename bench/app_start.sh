#!/usr/bin/env bash
# Start-up of the desktop application: seconds from launch to the idle main window with the
# demo drawing open (it saves a picture at the first idle moment and quits) and the peak
# memory, five runs on a virtual display. Needs a build and the demo drawing (scripts/demo.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${VOLTRACE_BUILD_DIR:-build}"
drawing="$build/demo/LigneDemo.LCD"
[ -f "$drawing" ] || "$build/bin/voltrace-cli" demo --out "$build/demo" >/dev/null 2>&1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
xvfb-run -a -s "-screen 0 1400x900x24" bash -c '
  for run in 1 2 3 4 5; do
    HOME="$0" QT_QPA_PLATFORM=xcb /usr/bin/time -f "start to idle %e s, peak memory %M KB" \
      "$1/bin/voltrace" --screenshot "$0/shot.png" "$2" 2>&1 | grep "start to idle"
  done' "$home" "$build" "$drawing"
