#!/usr/bin/env bash
# Builds the plug-in as a 64-bit Windows DLL and ta5-import.exe with
# MinGW-w64, checks what the DLL exports and which DLLs both need, runs the
# test suite under Wine with the ANSI code page 1251, holds ta5-import.exe
# to the native ta5-import's output (tests/windows/windows-cli-tests.sh) and runs the
# Microsoft-ABI test host (tests/msvc-host/run.sh); last, the installed
# folder and the .zip a user unpacks. The build folder is build/windows
# unless TA5_WINDOWS_BUILD_DIR names another.
set -euo pipefail
cd "$(dirname "$0")/../.."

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
    local module=$1 exports
    exports=$(x86_64-w64-mingw32-objdump -p "$module" |
        sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' | sed -n 's/^\s*\[ *[0-9]*\] //p')
    [ "$exports" = CreatePlugin ] || fail "$module must export CreatePlugin alone, exports: ${exports:-nothing}"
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

check_exports "$dll"
check_imports "$dll"
check_imports "$exe"
echo "windows-tests: $dll exports CreatePlugin alone; it and $exe need only system DLLs"

# A fresh locale and Wine prefix for this run (see tests/windows/wine-run.sh), and a
# folder for the package's check, which makes another.
TA5_WINE_HOME=$(mktemp -d "${TMPDIR:-/tmp}/ta5-wine.XXXXXX")
export TA5_WINE_HOME
package_work=$(mktemp -d "${TMPDIR:-/tmp}/ta5-zip.XXXXXX")
clean_up() {
    WINEPREFIX=$TA5_WINE_HOME/prefix wineserver -k >/dev/null 2>&1 || true
    WINEPREFIX=$package_work/wine/prefix wineserver -k >/dev/null 2>&1 || true
    rm -rf "$TA5_WINE_HOME" "$package_work"
}
trap clean_up EXIT

ctest --test-dir "$build_dir" --output-on-failure
bash tests/windows/windows-cli-tests.sh "$build_dir"
# A host built with Microsoft's C++ ABI: exceptions both ways across the
# boundary.
bash tests/msvc-host/run.sh "$build_dir"

# What a user gets: `cmake --install` gives one folder with the library, the
# program and the documents, the .zip the same folder; unpacked, its modules
# need only Windows' DLLs, and its ta5-import.exe, run from another folder in
# a Wine prefix of its own, loads the DLL beside it and imports the examples.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
cmake --build "$build_dir" --target package
cmake --install "$build_dir" --prefix "$package_work/installed" >/dev/null
unzip -q "$build_dir/packages/ta5-import-$version-win64.zip" -d "$package_work/unzipped"
unpacked=$package_work/unzipped/ta5-import-$version-win64
expected_files="3TA5_4TA5.dll CHANGELOG.md README.md examples.md examples/site-3ta5.txt examples/traverse-4ta5.rsv ta5-import.exe"
for folder in "$package_work/installed" "$unpacked"; do
    files=$(cd "$folder" && find . -type f | sed 's|^\./||' | LC_ALL=C sort | paste -sd ' ')
    [ "$files" = "$expected_files" ] || fail "$folder holds $files, not $expected_files"
done
check_exports "$unpacked/3TA5_4TA5.dll"
check_imports "$unpacked/3TA5_4TA5.dll"
check_imports "$unpacked/ta5-import.exe"
mkdir "$package_work/elsewhere"
wine_run=$PWD/tests/windows/wine-run.sh
(
    cd "$package_work/elsewhere"
    export TA5_WINE_HOME=$package_work/wine
    run_unpacked() { bash "$wine_run" "$unpacked/ta5-import.exe" "$@"; }
    shown=$(run_unpacked --version)
    [ "$shown" = "ta5-import $version" ] || fail "the unpacked ta5-import.exe --version shows '$shown'"
    library=$(run_unpacked --info | sed -n 's/^Library: *//p')
    [[ $library == *"\\ta5-import-$version-win64\\3TA5_4TA5.dll" ]] || fail "the unpacked program loads '$library'"
    examples=../unzipped/ta5-import-$version-win64/examples
    # Each file's summary on one line again, however it was wrapped.
    summary=$(run_unpacked --format summary "$examples/site-3ta5.txt" "$examples/traverse-4ta5.rsv" |
        tr '\n' ' ' | tr -s ' ')
    [[ $summary == *"site-3ta5.txt: 3TA5, records 11,"*"traverse-4ta5.rsv: 4TA5, records 11,"* ]] ||
        fail "the unpacked program on the examples: $summary"
)
echo "windows-tests: $(basename "$unpacked").zip unpacked runs the examples in a fresh Wine prefix"
