#!/usr/bin/env bash
# The one place that installs what the project needs: the Debian 12 packages
# of each purpose named, those not installed yet. The README's commands call
# it; every other script only uses what is there.
# Usage: cmake/install-packages.sh PURPOSE...   (example, tests, fuzz, windows, bench, package, all)
set -euo pipefail

declare -A purposes=(
  [example]="cmake ninja-build g++ libboost-dev libcli11-dev libgtest-dev libgmock-dev nlohmann-json3-dev"
  [tests]="cmake ninja-build g++ libboost-dev libcli11-dev libgtest-dev libgmock-dev nlohmann-json3-dev libbenchmark-dev
           man-db"
  [fuzz]="cmake ninja-build clang libclang-rt-14-dev libboost-dev libcli11-dev libc-bin"
  [windows]="cmake ninja-build g++ libboost-dev libcli11-dev libgtest-dev libgmock-dev googletest
             g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 locales clang lld llvm unzip"
  [bench]="cmake ninja-build g++ libboost-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev time"
  [package]="cmake ninja-build g++ libboost-dev libcli11-dev dpkg-dev file lintian man-db"
)
purposes[all]="${purposes[tests]} ${purposes[fuzz]} ${purposes[windows]} ${purposes[bench]} ${purposes[package]}"

[ $# -gt 0 ] || { echo "usage: $0 example|tests|fuzz|windows|bench|package|all..." >&2; exit 2; }
missing=()
for purpose in "$@"; do
  [ -n "${purposes[$purpose]:-}" ] || { echo "$0: no such purpose: $purpose" >&2; exit 2; }
  for package in ${purposes[$purpose]}; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
  done
done
[ ${#missing[@]} -eq 0 ] && exit 0
mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
