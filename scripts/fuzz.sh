#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang in build-fuzz/ (the libraries instrumented too)
# and runs each for FUZZ_SECONDS seconds (60 by default) from its seeds in tests/data and
# data/; a crash, leak, undefined behaviour or broken invariant fails the script, the input
# kept in build-fuzz/findings/.
#   bash scripts/fuzz.sh                      every harness
#   FUZZ_SECONDS=1800 bash scripts/fuzz.sh fuzz_dxf_reader
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
seconds="${FUZZ_SECONDS:-60}"
build="${VOLTRACE_FUZZ_DIR:-build-fuzz}"

declare -A seeds=(
    [fuzz_dxf_reader]="tests/data/dxf/*.dxf data/demo/*.dxf"
    [fuzz_lcd_reader]="tests/data/lcd/*.LCD"
    [fuzz_points_file]="tests/data/topo/*.PTS data/demo/*.PTS"
    [fuzz_profile_file]="tests/data/profile/*.P07"
    [fuzz_tarvenis]="tests/data/profile/*.001 data/demo/*.001"
    [fuzz_code_file]="data/general/Standard.CD*"
    [fuzz_settings_file]="tests/data/settings/*.ini data/demo/*.ini"
    [fuzz_render]="tests/data/lcd/*.LCD tests/data/dxf/*.dxf"
    [fuzz_gsi_reader]="tests/data/topo/import/*.gsi"
    [fuzz_csv_reader]="tests/data/topo/import/*.csv"
    [fuzz_xlsx_reader]="fuzz/seeds/*.xlsx"
    [fuzz_xlsx_sheet]="fuzz/seeds/sheet.xml"
)
harnesses=("$@")
[ ${#harnesses[@]} -gt 0 ] || mapfile -t harnesses < <(printf '%s\n' "${!seeds[@]}" | sort)

[ -f "$build/build.ninja" ] ||
    CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" \
        -DVOLTRACE_BUILD_TESTS=OFF -DVOLTRACE_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target "${harnesses[@]}"

export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt"
export QT_QPA_PLATFORM=offscreen
failed=()
mkdir -p "$build/findings"
for h in "${harnesses[@]}"; do
    corpus="$build/corpus/$h"
    mkdir -p "$corpus"
    # shellcheck disable=SC2086 # the seed patterns are globs; one that matches nothing is skipped
    (shopt -s nullglob && cp -n ${seeds[$h]} "$corpus/")
    echo "== $h: $seconds s"
    log="$build/findings/$h.log"
    status=0
    # Below libFuzzer's 2 GB, so that a blow-up shows as a finding, not as the machine
    # swapping.
    "$build/bin/$h" -max_total_time="$seconds" -rss_limit_mb=1536 -malloc_limit_mb=1024 -timeout=30 \
        -print_final_stats=1 -artifact_prefix="$build/findings/$h-" "$corpus" >"$log" 2>&1 ||
        status=$?
    grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
    [ "$status" -eq 0 ] || failed+=("$h")
done
[ ${#failed[@]} -eq 0 ] || { echo "Findings: ${failed[*]} (see $build/findings/)"; exit 1; }
