#!/usr/bin/env bash
# Configures, builds and runs the whole test suite under AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer (the asan preset, in
# build/asan). Any finding fails the test that made it, and so the script.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset asan
cmake --build --preset asan
ctest --preset asan
