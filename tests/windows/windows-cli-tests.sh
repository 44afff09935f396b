#!/usr/bin/env bash
# Holds ta5-import.exe, run under Wine, to the native Linux ta5-import: run
# from the same folder on the same files, given by the same relative paths,
# both must write the same bytes to standard output and standard error and
# end with the same exit status. On a console, the Windows program must show
# the same text.
#
# Usage: windows-cli-tests.sh WINDOWS_BUILD_DIR
# The native ta5-import is built in TA5_NATIVE_BUILD_DIR (default
# build/windows-cli-native, a folder of this script's own: a developer's
# build/debug keeps its settings).
set -euo pipefail
cd "$(dirname "$0")/../.."
source_dir=$PWD

windows_exe=$(realpath "$1")/bin/ta5-import.exe
native_dir=${TA5_NATIVE_BUILD_DIR:-build/windows-cli-native}
cmake --preset debug -B "$native_dir" >/dev/null
cmake --build "$native_dir" --target ta5-import
native_exe=$(realpath "$native_dir")/bin/ta5-import
wine_run=(bash "$source_dir/tests/windows/wine-run.sh")

work=$(mktemp -d "${TMPDIR:-/tmp}/ta5-import-compare.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

# The files: the examples, and fixtures written here. 'Ω' has no byte in
# code page 1251: the file is found only through a wide command line; '𝄞',
# beyond U+FFFF, is two UTF-16 units on Windows and one character in the
# output.
mkdir examples fixtures native-config
cp "$source_dir"/examples/*.txt "$source_dir"/examples/*.rsv examples/
cp examples/site-3ta5.txt "fixtures/участок Ω𝄞.txt"
printf 'neither a 3TA5 nor a 4TA5 file\r\n' >fixtures/unknown.txt
: >fixtures/empty.txt
printf '\xef\xbb\xbfDeviceType=1\ndevicetype=0\n' >fixtures/marked.conf
printf 'DeviceType=1\nDevice\033[2JType\001 1\n' >fixtures/control.conf
head -c 70000 /dev/zero | tr '\0' '\n' >fixtures/large.conf
cp examples/site-3ta5.txt ./-dash.txt
# No saved setting of the machine's user reaches the native runs.
export XDG_CONFIG_HOME=$work/native-config

passed=0
failed=0
stdin_file=/dev/null

# Runs one side's program with the arguments, keeping what it wrote in
# SIDE.out and SIDE.err and its exit status in SIDE.status.
run() {
    local side=$1
    shift
    local status=0
    if [ "$side" = native ]; then
        "$native_exe" "$@" <"$stdin_file" >native.out 2>native.err || status=$?
    else
        "${wine_run[@]}" "$windows_exe" "$@" <"$stdin_file" >windows.out 2>windows.err || status=$?
    fi
    echo "$status" >"$side.status"
}

check() {
    local name=$1 problem=$2
    if [ -z "$problem" ]; then
        passed=$((passed + 1))
        return
    fi
    failed=$((failed + 1))
    echo "FAILED $name: $problem" >&2
}

# The two sides' files of each kind named are the same bytes.
differing() {
    local kind problem=""
    for kind in "$@"; do
        if ! cmp -s "native.$kind" "windows.$kind"; then
            problem+=" $kind differs;"
            diff <(od -c "native.$kind") <(od -c "windows.$kind") | head -20 >&2 || true
        fi
    done
    echo "$problem"
}

compare() {
    local name=$1
    shift
    run native "$@"
    run windows "$@"
    check "$name" "$(differing status out err)"
}

compare_formats() {
    local file device format
    for file in examples/* "fixtures/участок Ω𝄞.txt"; do
        for device in 3TA5 4TA5; do
            for format in table csv json summary trace; do
                compare "$file --device $device --format $format" --device "$device" --format "$format" "$file"
            done
        done
    done
}

compare_fixtures() {
    compare "several files: a name beyond code page 1251, a missing file, an unrecognised file, an empty file, a folder" \
        --device 3TA5 --format trace "fixtures/участок Ω𝄞.txt" "fixtures/нет файла.txt" fixtures/unknown.txt \
        fixtures/empty.txt fixtures
    compare "--device 5 imports as the 4TA5" --device 5 --format trace examples/traverse-4ta5.rsv
    compare "the instrument detected" --format csv examples/site-3ta5.txt examples/traverse-4ta5.rsv
    compare "the wrong instrument, with a warning" --device 4TA5 --format summary examples/site-3ta5.txt
    compare "an absolute path is a file, not an option" --device 3TA5 --format summary "$work/examples/site-3ta5.txt"
    compare "after --, a name beginning with - is a file" --device 3TA5 --format summary -- -dash.txt
    compare "before --, it is an option" --device 3TA5 --format summary -dash.txt
    compare "a missing file alone" --device 4TA5 "fixtures/нет файла.txt"
    compare "unrecognised file alone" --device 4TA5 fixtures/unknown.txt
    compare "usage error" --device 5TA4 examples/site-3ta5.txt
    compare "no data file" --format csv
    compare "help" --help
    compare "version" --version
}

# Settings files read the same way: a byte-order mark skipped, an unknown key
# warned of, a line quoted with its control characters escaped, a file too
# large refused.
compare_settings_files() {
    local file
    for file in marked control large; do
        compare "settings file $file.conf" --settings "fixtures/$file.conf" --format summary examples/traverse-4ta5.rsv
    done
}

# A CreatePlugin export that is data, not code, is refused: the Windows
# program tells it from the module's sections.
check_data_create_plugin() {
    run windows --plugin "$(dirname "$windows_exe")/ta5_data_create_plugin.dll" --info
    local problem
    problem=$([ "$(cat windows.status)" = 2 ] && grep -qF 'exports CreatePlugin as data, not as a function' windows.err ||
        echo "status $(cat windows.status): $(cat windows.err)")
    check "CreatePlugin as data" "$problem"
}

# A failure of the plug-in's Import reaches this program as a Microsoft C++
# exception, which it must report as the native program does, not die of.
check_failing_import_plugin() {
    run windows --plugin "$(dirname "$windows_exe")/ta5_failing_import_plugin.dll" examples/site-3ta5.txt
    local problem
    problem=$([ "$(cat windows.status)" = 1 ] && grep -qF 'the plug-in failed: HRESULT 0x80004005' windows.err ||
        echo "status $(cat windows.status): $(cat windows.err)")
    check "a failing Import" "$problem"
}

# The library's path differs between the platforms; the rest of --info not.
# The Windows program expands a wildcard itself; the native one is given what
# a shell would have expanded.
check_wildcards() {
    run native --device 3TA5 --format summary examples/site-3ta5.txt
    run windows --device 3TA5 --format summary 'examples/*.txt'
    check "a wildcard is expanded" "$(differing status out err)"
}

# -o writes through a temporary file that is renamed at the end; it replaces
# only a regular file that is none of the inputs, and only with --force.
# Standard input is read through a temporary copy.
check_output_file() {
    run native --device 3TA5 --format csv -o "вывод native.csv" examples/site-3ta5.txt
    run windows --device 3TA5 --format csv -o "вывод windows.csv" examples/site-3ta5.txt
    local problem
    problem=$(cmp -s "вывод native.csv" "вывод windows.csv" || echo "the output files differ")
    check "-o FILE" "$problem$(differing status out err)"
    compare "-o an existing file without --force" --device 3TA5 -o "вывод native.csv" examples/site-3ta5.txt
    compare "-o a folder" --device 3TA5 -o fixtures --force examples/site-3ta5.txt
    compare "-o one of the inputs" --device 3TA5 -o examples/site-3ta5.txt --force examples/site-3ta5.txt
    local left
    left=$(ls -A . fixtures examples | grep -F .ta5-import- || true)
    check "no temporary file left beside the output" "${left:+left behind: $left}"
    stdin_file=examples/site-3ta5.txt
    compare "standard input" --device 3TA5 --format summary -
    stdin_file=/dev/null
}

compare_info() {
    run native --info
    run windows --info
    local problem
    problem=$(grep -q '^Library: .*\\3TA5_4TA5\.dll$' windows.out || echo "no Library line naming the DLL")
    sed -i '/^Library:/d' native.out windows.out
    check "--info" "$problem$(differing status out err)"
}

# A plug-in library that cannot be loaded is a usage error naming the path;
# the reason is the system's.
check_unloadable_plugin() {
    run native --plugin fixtures/unknown.txt --info
    run windows --plugin fixtures/unknown.txt --info
    local problem
    problem=$(grep -qF 'cannot load the plug-in library Z:\' windows.err && grep -qF '\fixtures\unknown.txt: ' windows.err ||
        echo "the message does not name the library")
    check "unloadable plug-in library" "$problem$(differing status out)"
}

# configure through standard input, replacing the settings file, and an
# import with the saved setting.
compare_configure() {
    local side
    printf '7\n4ta5\n' >answers
    stdin_file=answers
    for side in native windows; do
        echo DeviceType=0 >settings.conf
        run "$side" configure --settings settings.conf
        mv settings.conf "$side.settings"
    done
    stdin_file=/dev/null
    local left
    left=$(ls settings.conf* 2>/dev/null || true)
    check "configure" "$(differing status out err settings)${left:+ left behind: $left}"
    cp native.settings settings.conf
    compare "import with the saved setting" --settings settings.conf --format summary examples/traverse-4ta5.rsv
}

# Enter on a page without a saved setting writes nothing; --reset removes
# the instrument and keeps the other keys.
compare_detection_kept() {
    local side
    rm -f settings.conf
    printf '\n' >answers
    stdin_file=answers
    compare "Enter without a saved setting" configure --settings settings.conf
    stdin_file=/dev/null
    check "Enter without a saved setting writes nothing" "$(ls settings.conf* 2>/dev/null || true)"
    for side in native windows; do
        printf 'Colour=3\nDeviceType=1\n' >settings.conf
        run "$side" configure --reset --settings settings.conf
        mv settings.conf "$side.settings"
    done
    check "configure --reset" "$(differing status out err settings)"
}

# Without --settings, the settings file lies in %APPDATA%, here a folder with
# a Cyrillic name. Wine sets APPDATA from its own registry, so it is set by
# its command interpreter.
check_appdata() {
    local folder=$work/Профиль
    mkdir -p "$folder"
    local windows_folder windows_bin
    windows_folder=$(windows_path "$folder")
    windows_bin=$(windows_path "$(dirname "$windows_exe")")
    printf '4TA5\n' | "${wine_run[@]}" cmd /c "set APPDATA=$windows_folder&& cd /d $windows_bin&& ta5-import.exe configure" \
        >/dev/null 2>&1 || true
    local saved
    saved=$(cat "$folder/ta5-import/settings.conf" 2>/dev/null || echo "nothing")
    check "configure saves in %APPDATA%" "$([ "$saved" = DeviceType=1 ] || echo "saved: $saved")"
}

windows_path() {
    "${wine_run[@]}" winepath -w "$1" | tr -d '\r'
}

# On a console the Windows program writes wide text, which a terminal shows
# as the native program's UTF-8: run it in a pseudo-terminal wide enough for
# its lines, the console's cursor commands and carriage returns taken away.
# (Wine's console shows no character beyond U+FFFF.) The Windows program lays
# its table out for the console's 300 columns, the native one for COLUMNS.
check_console() {
    local arguments=(--device 4TA5 examples/traverse-4ta5.rsv "fixtures/нет Ω.txt")
    local status=0
    COLUMNS=300 "$native_exe" "${arguments[@]}" >native.out 2>&1 || status=$?
    echo "$status" >native.status
    status=0
    TERM=xterm script -qec "stty rows 100 cols 300; $(printf '%q ' "${wine_run[@]}" "$windows_exe" "${arguments[@]}")" \
        /dev/null </dev/null | sed 's/\x1b\[[0-9;?]*[a-zA-Z]//g; s/\r//g' >windows.out || status=$?
    echo "$status" >windows.status
    check "console output" "$(differing status out)"
}

compare_formats
compare_fixtures
compare_settings_files
check_wildcards
check_output_file
compare_info
check_unloadable_plugin
check_data_create_plugin
check_failing_import_plugin
compare_configure
compare_detection_kept
check_appdata
check_console

echo "ta5-import.exe: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
