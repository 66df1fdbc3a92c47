#!/usr/bin/env bash
# Builds the fuzzers and runs each for SECONDS (300) at once, outside the tests. Finds are left in
# build/fuzz/finds/<target>/; replay one with `build/fuzz/bin/fuzz_<target> <file>`.
#   fuzz/run.sh                  every target
#   fuzz/run.sh bridge_url       some
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
install_app_packages
install_missing $(sed '/^#/d' fuzz/packages.txt)
[ -f build/fuzz/build.ninja ] || cmake --preset fuzz
cmake --build build/fuzz --parallel 4 --target fuzzers

seconds=${SECONDS_EACH:-300}
export ASAN_SYMBOLIZER_PATH=${ASAN_SYMBOLIZER_PATH:-$(command -v llvm-symbolizer || true)}
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(bridge_url socket_io_frame storage_document zip_package)
pids=()
for target in "${targets[@]}"; do
    corpus=build/fuzz/corpus/$target finds=build/fuzz/finds/$target
    mkdir -p "$corpus" "$finds"
    "build/fuzz/bin/fuzz_$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$finds/" "$corpus" "fuzz/seeds/$target" >"build/fuzz/$target.log" 2>&1 &
    pids+=($!)
done
status=0
for index in "${!targets[@]}"; do
    if wait "${pids[$index]}"; then
        echo "${targets[$index]}: clean, $(tail -n 1 "build/fuzz/${targets[$index]}.log")"
    else
        echo "${targets[$index]}: found a fault, see build/fuzz/${targets[$index]}.log" >&2
        status=1
    fi
done
exit $status
