#!/usr/bin/env bash
# Runs a Windows program under Wine with the ANSI code page 1251, the one the
# plug-in's users have.
#
# Wine takes the ANSI code page from the Linux locale and falls back to 1252
# without a word when that locale is missing, so a Russian UTF-8 locale is
# compiled into a folder of its own (UTF-8 keeps Unix file names, Cyrillic
# ones too, readable to Wine). The locale and the Wine prefix live in
# $TA5_WINE_HOME, which the first run fills; without it, in a folder of the
# user's under the temporary directory.
set -euo pipefail

home=${TA5_WINE_HOME:-${TMPDIR:-/tmp}/ta5-wine-$(id -u)}
export LOCPATH=$home/locale
export WINEPREFIX=$home/prefix
export WINEDEBUG=-all
# No Mono or Gecko: the programs need neither, and a headless run cannot
# answer their installers.
export WINEDLLOVERRIDES="mscoree,mshtml="

prepare() {
    if [ ! -d "$LOCPATH/ru_RU.UTF-8" ]; then
        mkdir -p "$LOCPATH"
        LC_ALL=C localedef -i ru_RU -f UTF-8 "$LOCPATH/ru_RU.UTF-8"
    fi
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        LC_ALL=ru_RU.UTF-8 wineboot -i
        wineserver -w
    fi
}

mkdir -p "$home"
# Several programs may start at once; one prepares, the others wait.
if ! (flock 9 && prepare) 9>"$home/prepare.lock" >"$home/prepare.log" 2>&1; then
    echo "wine-run: preparing the locale and the Wine prefix in $home failed:" >&2
    cat "$home/prepare.log" >&2
    exit 1
fi

export LC_ALL=ru_RU.UTF-8
# `wine-run.sh --hold-server` holds this prefix's Wine server up until
# `wine-run.sh --release-server`. Debian's wineserver starts the server with
# -p0, so that it quits with the last program and the next one waits for it
# and its services to start again (over a second): a benchmark that runs
# programs back to back holds it up. A server still running is stopped
# first, as it cannot be told to stay; the services, which live as long as
# the server, are started by a program of no output, so that they hold none
# of a later program's pipes open.
case "${1:-}" in
    --hold-server)
        wineserver -k 2>/dev/null || true
        wineserver -w
        wineserver -p
        exec wine winepath -w / </dev/null >/dev/null 2>&1
        ;;
    --release-server) exec wineserver -k ;;
esac
exec wine "$@"
