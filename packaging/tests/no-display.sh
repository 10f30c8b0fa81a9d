#!/bin/sh
# no-display.sh: the program answers --help and --version with no display at all, and without a display
# it can reach says so in one line and exits with status 1, with no abort and no core file.
# SPDX-FileCopyrightText: 2026 The Ippodrom developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: no-display.sh PROGRAM VERSION
set -eu
program=$1 version=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
mkdir -m 700 "$dir/runtime"
# A crash would leave its core file in the working folder, where the limit allows one.
ulimit -c unlimited 2>/dev/null || ulimit -c "$(ulimit -H -c)" 2>/dev/null || true
cd "$dir"

# An X display number nothing listens on.
n=99
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done

# run NAME STATUS STDOUT_PATTERN STDERR_PATTERN VAR=VALUE... -- ARGUMENTS...: runs the program with no
# display in its environment but the ones given, and checks its status and its one line of output.
run() {
    name=$1 want=$2 outPattern=$3 errPattern=$4
    shift 4
    vars=""
    while [ "$1" != -- ]; do vars="$vars $1"; shift; done
    shift
    status=0
    # shellcheck disable=SC2086
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$dir/runtime" \
        DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent $vars "$program" "$@" >out 2>err || status=$?
    [ "$status" -eq "$want" ] || fail "$name: exit status $status, not $want"
    if [ -n "$outPattern" ]; then
        grep -q -- "$outPattern" out || fail "$name: standard output lacks '$outPattern': $(cat out)"
    else
        [ ! -s out ] || fail "$name: standard output is not empty: $(cat out)"
    fi
    if [ -n "$errPattern" ]; then
        [ "$(wc -l <err)" -eq 1 ] || fail "$name: not one line on standard error: $(cat err)"
        grep -q -- "$errPattern" err || fail "$name: standard error lacks '$errPattern': $(cat err)"
    else
        [ ! -s err ] || fail "$name: standard error is not empty: $(cat err)"
    fi
    cores=$(find . -maxdepth 1 -name 'core*')
    [ -z "$cores" ] || { fail "$name: left a core file"; rm -f core*; }
}

run "--help" 0 '^Usage: ippodrom \[options\]' '' -- --help
run "--help beside --fit" 0 '--fit' '' -- --fit --help
run "--version" 0 "^ippodrom $version\$" '' -- --version
run "-v" 0 "^ippodrom $version\$" '' -- -v
run "no display at all" 1 '' 'cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set' --
run "no display, with --fit" 1 '' 'cannot open a display' -- --fit
run "an X display nothing answers" 1 '' "cannot open the display DISPLAY=:$n\$" DISPLAY=:$n --
run "a Wayland display nothing answers" 1 '' 'cannot open the display WAYLAND_DISPLAY=nowhere (Qt platform wayland)$' \
    WAYLAND_DISPLAY=nowhere QT_QPA_PLATFORM=wayland --
run "Wayland asked for, only an X display set" 1 '' \
    'cannot open the Wayland display wayland-0, the one tried where WAYLAND_DISPLAY is not set (Qt platform wayland)$' \
    DISPLAY=:$n QT_QPA_PLATFORM=wayland --
# A mistake on the command line is told, with where to look, before any display is tried.
status=0
env DISPLAY=:$n "$program" --fti >out 2>err || status=$?
[ "$status" -eq 1 ] || fail "an unknown option: exit status $status, not 1"
[ ! -s out ] || fail "an unknown option: standard output is not empty: $(cat out)"
grep -q "^ippodrom: Unknown option 'fti'" err && grep -q "ippodrom --help" err ||
    fail "an unknown option: not told as it should be: $(cat err)"

[ "$failed" -eq 0 ] || exit 1
echo "--help and --version answer without a display; no display gives one line and status 1"
