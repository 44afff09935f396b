#!/usr/bin/env bash
# Runs every test of the project: the suite natively, under the sanitizers
# and in an optimised build with the benchmarks' own tests; each fuzzer for a
# bounded time; the Debian package; and the Windows build and its .zip under
# Wine. Set FUZZ_SECONDS to fuzz
# longer or shorter (default 30). The packages: cmake/install-packages.sh all.
set -euo pipefail
cd "$(dirname "$0")/.."

step() { printf '\n=== %s\n' "$*"; }

# The debug and release suites build in folders of this script's own: a
# developer's build/debug and build/release keep their settings.
builds=build/all-tests
suite() { # preset, extra configure arguments
    local dir=$builds/$1
    cmake --preset "$1" -B "$dir" "${@:2}"
    cmake --build "$dir"
    ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
}

step "Test suite (debug)"
suite debug

step "Test suite (release) with the benchmarks' tests and a short benchmark run"
suite release -DTA5_BUILD_BENCHMARKS=ON
"$builds/release/bin/ta5_bench" --benchmark_min_time=0.01 >/dev/null

step "Test suite under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer"
bash fuzz/sanitize.sh

step "Fuzzers, ${FUZZ_SECONDS:-30} s each"
bash fuzz/run.sh "${FUZZ_SECONDS:-30}"

step "The Debian package, installed and run out of the build tree"
bash tests/package-test.sh

step "Windows build and its .zip under Wine"
bash tests/windows/windows-tests.sh

step "All tests passed"
