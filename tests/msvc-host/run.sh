#!/usr/bin/env bash
# Builds the Microsoft-ABI test host (clang for the msvc target, lld-link,
# import libraries of the system DLLs from llvm-dlltool; no Microsoft SDK) and
# runs it under Wine against a copy of the Windows build's plug-in library.
# Usage: tests/msvc-host/run.sh BUILD_DIR   (the windows preset's build folder)
set -euo pipefail
cd "$(dirname "$0")/../.."

build_dir=$1
out=$build_dir/msvc-host
mkdir -p "$out"

for dll in msvcrt kernel32 oleaut32; do
    llvm-dlltool -m i386:x86-64 -d tests/msvc-host/$dll.def -l "$out/$dll.lib"
done
objects=()
for source in tests/msvc-host/*.cpp; do
    object=$out/$(basename "${source%.cpp}").obj
    # Freestanding: no C runtime start-up and no C++ library; exceptions as
    # Microsoft's compiler has them with /EHsc.
    clang++ --target=x86_64-pc-windows-msvc -std=c++20 -O1 -Wall -Wextra -Werror \
        -ffreestanding -fno-builtin -fexceptions -fcxx-exceptions -fno-threadsafe-statics \
        -isystem tests/msvc-host/include -I . -c "$source" -o "$object"
    objects+=("$object")
done
lld-link /nologo /nodefaultlib /entry:HostMain /subsystem:console "${objects[@]}" \
    "$out/msvcrt.lib" "$out/kernel32.lib" "$out/oleaut32.lib" /out:"$out/msvc-host.exe"

# The host patches the library's import table in memory and deletes its input
# files: it runs on copies in a folder of its own.
run=$(mktemp -d "${TMPDIR:-/tmp}/ta5-msvc-host.XXXXXX")
trap 'rm -rf "$run"' EXIT
cp "$out/msvc-host.exe" "$build_dir/bin/3TA5_4TA5.dll" examples/site-3ta5.txt "$run/"
printf 'not a data file\r\n' >"$run/unknown.txt"
(cd "$run" && bash "$OLDPWD/tests/windows/wine-run.sh" msvc-host.exe)
