#!/usr/bin/env bash
# The demo of the main task: the shipped demo dossier (data/demo, a 2.8 km line surveyed in
# Lambert-93) goes through voltrace-cli demo: drawing, points, profile, sheet and exports land
# in build/demo/.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${VOLTRACE_BUILD_DIR:-build}"
out="$build/demo"
"$build/bin/voltrace-cli" demo --out "$out"
printf '\nThe profile sheet: %s/LigneDemo.pdf (PNG beside it); the drawing: %s/LigneDemo.LCD\n' \
  "$out" "$out"
