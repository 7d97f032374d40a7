#!/usr/bin/env bash
# The main job: builds VOLTRACE, then
#  - with arguments: runs voltrace-cli with them;
#  - without, on a display (DISPLAY or WAYLAND_DISPLAY set): builds the demo dossier's drawing
#    and opens it in the desktop application voltrace;
#  - without a display: runs the bundled demo of scripts/demo.sh in batch.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null
build="${VOLTRACE_BUILD_DIR:-build}"
cli="$build/bin/voltrace-cli"
if [ $# -gt 0 ]; then
  exec "$cli" "$@"
fi
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  log="$build/demo.log"
  "$cli" demo --out "$build/demo" >"$log" 2>&1 || { cat "$log"; exit 1; }
  exec "$build/bin/voltrace" "$build/demo/LigneDemo.LCD"
fi
bash scripts/demo.sh
printf '\nNo display here: on a desktop, "bash scripts/run.sh" opens this drawing in the window;\n'
printf 'or run: %s/bin/voltrace %s/demo/LigneDemo.LCD\n' "$build" "$build"
