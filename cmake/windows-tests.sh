#!/usr/bin/env bash
# Builds the plug-in as a 64-bit Windows DLL and ta5-import.exe with
# MinGW-w64, checks what the DLL exports and which DLLs both need, runs the
# test suite under Wine with the ANSI code page 1251, holds ta5-import.exe
# to the native ta5-import's output (cmake/windows-cli-tests.sh) and runs the
# Microsoft-ABI test host (tests/msvc-host/run.sh). The build
# folder is build/windows unless TA5_WINDOWS_BUILD_DIR names another.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${TA5_WINDOWS_BUILD_DIR:-build/windows}
dll=$build_dir/bin/3TA5_4TA5.dll
exe=$build_dir/bin/ta5-import.exe

cmake --preset windows -B "$build_dir"
cmake --build "$build_dir"

fail() {
    echo "windows-tests: $*" >&2
    exit 1
}

# The host finds the plug-in by one unmangled export and nothing else.
check_exports() {
    local exports
    exports=$(x86_64-w64-mingw32-objdump -p "$dll" |
        sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' | sed -n 's/^\s*\[ *[0-9]*\] //p')
    [ "$exports" = CreatePlugin ] || fail "$dll must export CreatePlugin alone, exports: ${exports:-nothing}"
}

# Only Windows' own DLLs: the compiler's run-time libraries are linked in.
check_imports() {
    local module=$1 name
    while read -r name; do
        case ${name,,} in
        kernel32.dll | user32.dll | advapi32.dll | oleaut32.dll | ole32.dll | msvcrt.dll | ucrtbase.dll | api-ms-win-*.dll) ;;
        *) fail "$module needs $name, which Windows does not provide" ;;
        esac
    done < <(x86_64-w64-mingw32-objdump -p "$module" | sed -n 's/^\s*DLL Name: //p')
}

check_exports
check_imports "$dll"
check_imports "$exe"
echo "windows-tests: $dll exports CreatePlugin alone; it and $exe need only system DLLs"

# A fresh locale and Wine prefix for this run (see cmake/wine-run.sh).
TA5_WINE_HOME=$(mktemp -d "${TMPDIR:-/tmp}/ta5-wine.XXXXXX")
export TA5_WINE_HOME
clean_up() {
    WINEPREFIX=$TA5_WINE_HOME/prefix wineserver -k >/dev/null 2>&1 || true
    rm -rf "$TA5_WINE_HOME"
}
trap clean_up EXIT

ctest --test-dir "$build_dir" --output-on-failure
bash cmake/windows-cli-tests.sh "$build_dir"
# A host built with Microsoft's C++ ABI: exceptions both ways across the
# boundary.
bash tests/msvc-host/run.sh "$build_dir"
