#!/usr/bin/env bash
# Builds VOLTRACE and runs every test; fails when a test fails or a C++ file is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/check-format.sh
bash scripts/build.sh
cd "${VOLTRACE_BUILD_DIR:-build}"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
