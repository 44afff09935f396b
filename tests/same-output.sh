#!/usr/bin/env bash
# Holds the ta5-import of the working tree to the one of an earlier commit:
# on the same files, both must write the same bytes to standard output and
# standard error and end with the same exit status, in every format and with
# either instrument. For a change that must not alter what a user sees.
#
# Usage: tests/same-output.sh [BASE]   (BASE: a commit, default HEAD~1)
# The files: the examples, the fuzzers' seeds, a set of broken files written
# here, and generated files of 100,000 records of each instrument (RECORDS
# sets another count). Both programs are built with the release preset in
# folders of this script's own under build/same-output/.
#
# FORMATS="trace" STREAMS="out status" narrows the comparison to those formats
# and streams, with the instrument named on every run: what must stay the
# same when only the messages and the other formats change.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
base=$(git rev-parse --verify "${1:-HEAD~1}^{commit}")
records=${RECORDS:-100000}
out=$source_dir/build/same-output

build() { # source folder, build folder
    cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DTA5_BUILD_BENCHMARKS=ON >/dev/null
    cmake --build "$2" --target ta5-import ta5_plugin make-data >/dev/null
}

base_tree=$out/base-tree
rm -rf "$base_tree"
git worktree prune
git worktree add --detach -f "$base_tree" "$base" >/dev/null 2>&1
trap 'git -C "$source_dir" worktree remove --force "$base_tree"' EXIT
echo "Building $(git log -1 --format='%h %s' "$base")"
build "$base_tree" "$out/base"
echo "Building the working tree"
build "$source_dir" "$out/current"

work=$(mktemp -d "${TMPDIR:-/tmp}/ta5-same-output.XXXXXX")
trap 'rm -rf "$work"; git -C "$source_dir" worktree remove --force "$base_tree"' EXIT
mkdir "$work/files" "$work/config"
cd "$work/files"
cp "$source_dir"/examples/*.txt "$source_dir"/examples/*.rsv .
for seed in "$source_dir"/fuzz/seeds/*; do cp "$seed" "seed-$(basename "$seed")"; done
"$out/current/bin/make-data" --instrument 3TA5 "$records" generated-3ta5.txt >/dev/null
"$out/current/bin/make-data" --instrument 4TA5 "$records" generated-4ta5.rsv >/dev/null
# Broken files: nothing recognised, empty, CR-only line ends, a Ctrl-Z and a
# zero byte inside the data, a record cut short, a folder, a missing file.
printf 'neither a 3TA5 nor a 4TA5 file\r\n' >unknown.txt
: >empty.txt
head -c 2000 site-3ta5.txt | tr '\n' '\r' >cr-only.txt
{ head -c 600 site-3ta5.txt; printf '\032'; tail -c 600 site-3ta5.txt; } >ctrl-z.txt
{ head -c 300 site-3ta5.txt; printf '\0'; tail -c 300 site-3ta5.txt; } >zero-byte.txt
head -c 150 traverse-4ta5.rsv >cut-short.rsv
mkdir folder.txt
export XDG_CONFIG_HOME=$work/config

compared=0
differed=0
compare() { # arguments of ta5-import
    local status
    for side in base current; do
        status=0
        "$out/$side/bin/ta5-import" "$@" >"$work/$side.out" 2>"$work/$side.err" </dev/null || status=$?
        echo "$status" >"$work/$side.status"
        # --info names the library it loaded: each side its own. The trace
        # names the code page copy of a UTF-8 file, made under a new name
        # each run.
        sed -i -e "s#$out/$side/bin#BIN#g" -e 's#ta5-import-utf8-[A-Za-z0-9]*#ta5-import-utf8-COPY#g' \
            "$work/$side.out"
    done
    compared=$((compared + 1))
    for stream in ${STREAMS:-out err status}; do
        if ! cmp -s "$work/base.$stream" "$work/current.$stream"; then
            differed=$((differed + 1))
            echo "DIFFERS ($stream): ta5-import $*"
            return
        fi
    done
}

files=(*)
for format in ${FORMATS:-table csv json summary trace}; do
    for device in 3TA5 4TA5; do
        for file in "${files[@]}" missing.txt; do
            compare --device "$device" --format "$format" "$file"
        done
        compare --device "$device" --format "$format" "${files[@]}" missing.txt
    done
    [[ -n ${FORMATS:-} ]] || compare --format "$format" site-3ta5.txt traverse-4ta5.rsv
done
if [[ -z ${FORMATS:-} ]]; then
    compare --info
    compare --help
    compare --device 5TA5 site-3ta5.txt
    compare --format xml site-3ta5.txt
fi

echo "$compared compared, $differed differed"
[ "$differed" -eq 0 ]
