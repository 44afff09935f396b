#!/usr/bin/env bash
# Builds the Debian package as the README says (the release preset's target
# package) and holds it to what a user gets: its files, lintian without an
# error, the program's version for the package's. Then installs it, and
# `cmake --install` too, each into an empty folder, moves the build tree out
# of reach and runs each installed ta5-import from another folder on the
# installed examples, with the manual page and the completion as installed.
# The build folder is build/all-tests/package, this script's own.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD

build=$source_dir/build/all-tests/package
out_of_reach=$build-out-of-reach
# A run cut short left the build tree out of reach: give it back.
if [ -d "$out_of_reach" ] && [ ! -d "$build" ]; then
    mv "$out_of_reach" "$build"
fi
cmake --preset release -B "$build" -DBUILD_TESTING=OFF
cmake --build "$build" --target package
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb=$(realpath "$build/packages/ta5-import_${version}_$(dpkg --print-architecture).deb")

failed=0
fail() {
    echo "FAILED: $*" >&2
    failed=1
}

work=$(mktemp -d "${TMPDIR:-/tmp}/ta5-package.XXXXXX")
give_back_build() {
    if [ -d "$out_of_reach" ]; then mv "$out_of_reach" "$build"; fi
    rm -rf "$work"
}
trap give_back_build EXIT

# The package's files, their modes, its fields.
expected_files="-rwxr-xr-x ./usr/bin/ta5-import
-rw-r--r-- ./usr/lib/ta5-import/plugins/3TA5_4TA5.so
-rw-r--r-- ./usr/share/bash-completion/completions/ta5-import
-rw-r--r-- ./usr/share/doc/ta5-import/README.md
-rw-r--r-- ./usr/share/doc/ta5-import/changelog.gz
-rw-r--r-- ./usr/share/doc/ta5-import/copyright
-rw-r--r-- ./usr/share/doc/ta5-import/examples.md
-rw-r--r-- ./usr/share/doc/ta5-import/examples/site-3ta5.txt
-rw-r--r-- ./usr/share/doc/ta5-import/examples/traverse-4ta5.rsv
-rw-r--r-- ./usr/share/man/man1/ta5-import.1.gz"
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $6 }' | sort -k2)
[ "$files" = "$expected_files" ] || fail "the package's files:"$'\n'"$(diff <(echo "$expected_files") <(echo "$files"))"
[ "$(dpkg-deb -f "$deb" Package)" = ta5-import ] || fail "the package is not named ta5-import"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libc6* && $depends == *libstdc++6* ]] || fail "the package depends on '$depends'"
if dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -qE 'inst|rm$'; then
    fail "the package has maintainer scripts: $(dpkg-deb --ctrl-tarfile "$deb" | tar -t | paste -sd ' ')"
fi
lintian --fail-on error "$deb" || fail "lintian reports an error"

# The two installations, in empty folders.
dpkg-deb -x "$deb" "$work/from-deb"
DESTDIR=$work/from-install cmake --install "$build" --prefix /usr >/dev/null

mv "$build" "$out_of_reach"
mkdir "$work/elsewhere" "$work/config"
cd "$work/elsewhere"
# No settings of the machine's user reach the runs.
export XDG_CONFIG_HOME=$work/config
for root in "$work/from-deb" "$work/from-install"; do
    program=$root/usr/bin/ta5-import
    docs=$root/usr/share/doc/ta5-import
    [ "$("$program" --version)" = "ta5-import $version" ] || fail "$program --version: $("$program" --version)"
    library=$("$program" --info | sed -n 's/^Library: *//p')
    [ "$library" = "$root/usr/lib/ta5-import/plugins/3TA5_4TA5.so" ] || fail "$program loads '$library'"
    # Wide enough for the paths under the temporary root, which no shorter
    # line holds whole.
    summary=$(COLUMNS=300 "$program" --format summary "$docs"/examples/* 2>"$work/err") ||
        fail "$program on the examples: exit status $?"
    # The 4TA5 example's last observation is of an unknown variant on purpose;
    # that warning is the only one the examples give.
    ! grep -v "traverse-4ta5.rsv:11: warning: an observation of a variant neither instrument has" "$work/err" ||
        fail "$program on the examples: $(cat "$work/err")"
    grep -q "site-3ta5.txt: 3TA5, records 11," <<<"$summary" || fail "$program: $summary"
    grep -q "traverse-4ta5.rsv: 4TA5, records 11," <<<"$summary" || fail "$program: $summary"
    "$program" "$docs"/examples/* >/dev/null || fail "$program shows no table"
    bash "$source_dir/tests/cli/manual-test.sh" "$program" "$root/usr/share/man/man1/ta5-import.1.gz" \
        "$root/usr/share/bash-completion/completions/ta5-import" || failed=1
done

[ "$failed" -eq 0 ] && echo "package-test: $deb and its installation work out of the build tree"
exit "$failed"
