#!/usr/bin/env bash
# The demo of the main job as far as it stands: the bundled survey, profile and drawing of
# data/demo go through voltrace-cli; what it writes lands in build/demo/.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${VOLTRACE_BUILD_DIR:-build}"
cli="$build/bin/voltrace-cli"
out="$build/demo"
mkdir -p "$out"
step() { printf '\n== %s\n' "$1"; }

step "Version and workspace"
"$cli" --version
"$cli" workspace

step "Surveyed points: data/demo/Chantier.PTS"
"$cli" points info data/demo/Chantier.PTS
"$cli" points check data/demo/Chantier.PTS --to "$out/Chantier.PTS"

step "TARVENIS profile imported as profile 1"
"$cli" profile tarvenis data/demo/ligne.001 --to "$out/ligne.P01"
"$cli" profile show "$out/ligne.P01"

step "Drawing: DXF to the native format, described, rendered to PDF and PNG, back to DXF"
"$cli" drawing convert data/demo/plan.dxf "$out/plan.LCD"
"$cli" drawing info "$out/plan.LCD"
"$cli" drawing render "$out/plan.LCD" --model --pdf "$out/plan.pdf"
"$cli" drawing render "$out/plan.LCD" --model --png "$out/plan.png" --dpi 96
"$cli" drawing convert "$out/plan.LCD" "$out/plan.DXF"

step "Written in $out"
ls -l "$out"
