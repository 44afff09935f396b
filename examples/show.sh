#!/usr/bin/env bash
# Builds ta5-import (release preset) and shows the example files as tables.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset release
cmake --build --preset release --target ta5-import

build/release/bin/ta5-import --device 3TA5 examples/*.txt
build/release/bin/ta5-import --device 4TA5 examples/*.rsv
