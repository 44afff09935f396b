#!/usr/bin/env bash
# Runs every test of the project: the suite natively, under the sanitizers
# and in an optimised build with the benchmarks' own tests; each fuzzer for a
# bounded time; and the Windows build under Wine. Set FUZZ_SECONDS to fuzz
# longer or shorter (default 30). The packages: cmake/install-packages.sh all.
set -euo pipefail
cd "$(dirname "$0")/.."

step() { printf '\n=== %s\n' "$*"; }

step "Test suite (debug)"
cmake --preset debug
cmake --build --preset debug
ctest --preset debug -j "$(nproc)"

step "Test suite (release) with the benchmarks' tests and a short benchmark run"
cmake --preset release -DTA5_BUILD_BENCHMARKS=ON
cmake --build --preset release
ctest --preset release -j "$(nproc)"
build/release/bin/ta5_bench --benchmark_min_time=0.01 >/dev/null

step "Test suite under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer"
bash fuzz/sanitize.sh

step "Fuzzers, ${FUZZ_SECONDS:-30} s each"
bash fuzz/run.sh "${FUZZ_SECONDS:-30}"

step "Windows build under Wine"
bash cmake/windows-tests.sh

step "All tests passed"
