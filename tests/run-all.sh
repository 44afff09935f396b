#!/usr/bin/env bash
# Sets up a Debian 12 machine and runs every test of the project.
set -euo pipefail
cd "$(dirname "$0")/.."

bash cmake/install-packages.sh cmake ninja-build g++ libboost-dev libgtest-dev libgmock-dev

cmake --preset debug
cmake --build --preset debug
ctest --preset debug
