#!/usr/bin/env bash
# Installs what is missing, configures and builds VOLTRACE in build/ (or $VOLTRACE_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build="${VOLTRACE_BUILD_DIR:-build}"
[ -f "$build/build.ninja" ] ||
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${VOLTRACE_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" --parallel "$(nproc)"
