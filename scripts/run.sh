#!/usr/bin/env bash
# The main job: builds VOLTRACE, then runs voltrace-cli with the given arguments
# (the bundled demo when none are given).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null
cli="${VOLTRACE_BUILD_DIR:-build}/bin/voltrace-cli"
if [ $# -eq 0 ]; then
  "$cli" --version
  "$cli" workspace
else
  "$cli" "$@"
fi
