#!/usr/bin/env bash
# Holds ta5-import's manual page and bash completion to the program: the page
# renders without a warning and names every option --help lists, and bash
# completes options, listed values, the command and file names.
# Usage: manual-test.sh PROGRAM PAGE COMPLETION (PAGE may be gzipped)
set -euo pipefail
program=$1 page=$2 completion=$(realpath "$3")

failed=0
fail() {
    echo "FAILED: $*" >&2
    failed=1
}

# --help's options, as "-o" and "--output".
help_options=$("$program" --help | grep -oE '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,' | sort -u)
[ -n "$help_options" ] || fail "--help lists no options"

rendered=$(mktemp)
warnings=$(mktemp)
trap 'rm -f "$rendered" "$warnings"' EXIT
MANWIDTH=80 man --warnings -l "$page" >"$rendered" 2>"$warnings" || fail "man cannot render $page"
[ ! -s "$warnings" ] || fail "man warns of $page: $(cat "$warnings")"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS COMMANDS FORMATS FIELDS 'EXIT STATUS' FILES ENVIRONMENT EXAMPLES; do
    grep -qx "$section" "$rendered" || fail "the manual page has no section $section"
done
for option in $help_options; do
    grep -qE -- "(^|[ ,])$option([ ,]|$)" "$rendered" || fail "the manual page does not name $option"
done
version=$("$program" --version)
grep -q "^${version} " "$rendered" || fail "the manual page's footer does not name '$version'"

# Completes the command line's last word (empty: a new word) in a folder
# holding data.txt; prints the offers one a line.
complete_words() {
    (
        cd "$(mktemp -d)"
        trap 'rm -rf "$PWD"' EXIT
        : >data.txt
        # shellcheck source=/dev/null
        source "$completion"
        # Outside readline's completion compopt has no options to set.
        compopt() { :; }
        COMP_WORDS=("$@")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        COMPREPLY=()
        _ta5_import
        printf '%s\n' "${COMPREPLY[@]}" | sort
    )
}

check_completion() {
    local expected=$1
    shift
    local got
    got=$(complete_words "$@" | paste -sd ' ')
    [ "$got" = "$expected" ] || fail "completing '$*': expected '$expected', got '$got'"
}

check_completion "$(printf '%s\n' $help_options | sort | paste -sd ' ')" ta5-import -
check_completion "--force --format" ta5-import --for
check_completion "csv json summary table trace" ta5-import --format ""
check_completion "4TA5" ta5-import --device 4
check_completion "3TA5 4TA5 auto" ta5-import --quiet --device ""
check_completion "configure" ta5-import conf
check_completion "configure data.txt" ta5-import ""
check_completion "data.txt" ta5-import --strict d
# Values that name files: readline completes them when nothing is offered.
check_completion "" ta5-import --settings ""
check_completion "" ta5-import -o d
grep -q '^complete .* ta5-import$' "$completion" || fail "$completion does not register ta5-import"

[ "$failed" -eq 0 ] && echo "manual-test: the manual page and the completion agree with $program"
exit "$failed"
