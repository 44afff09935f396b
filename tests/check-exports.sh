#!/bin/sh
# The plug-in library exports exactly one symbol: the unmangled CreatePlugin.
set -eu
symbols=$(nm -D --defined-only "$1" | awk '{print $NF}')
if [ "$symbols" != "CreatePlugin" ]; then
  echo "$1 exports: $symbols"
  exit 1
fi
