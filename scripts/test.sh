#!/usr/bin/env bash
# Builds VOLTRACE and runs every test; fails when a test fails or a C++ file is not formatted.
# --sanitize: the same suite built with AddressSanitizer and UndefinedBehaviorSanitizer, leak
# detection on, in its own folder (build-asan/); further arguments go to ctest, e.g.
#   bash scripts/test.sh --sanitize -R 'Cli|Lcd'
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/check-format.sh
if [ "${1:-}" = "--sanitize" ]; then
    shift
    export VOLTRACE_BUILD_DIR="${VOLTRACE_SANITIZE_DIR:-build-asan}"
    export VOLTRACE_CMAKE_ARGS="-DVOLTRACE_SANITIZE=ON -DVOLTRACE_BUILD_BENCH=OFF"
    # A failed allocation must reach the readers as std::bad_alloc, as it does unsanitized.
    export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1:detect_stack_use_after_return=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt"
fi
bash scripts/build.sh
cd "${VOLTRACE_BUILD_DIR:-build}"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600 "$@"
