#!/usr/bin/env bash
# The main job: builds VOLTRACE, then runs voltrace-cli with the given arguments
# (the bundled demo of scripts/demo.sh when none are given).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null
cli="${VOLTRACE_BUILD_DIR:-build}/bin/voltrace-cli"
if [ $# -eq 0 ]; then
  bash scripts/demo.sh
else
  "$cli" "$@"
fi
