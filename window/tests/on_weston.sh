#!/bin/sh
# on_weston.sh: runs a window test as a native Wayland client of a private headless Weston whose
# desktop shell shows its panel at the top (32 pixels), as a Wayland desktop has one.
# Usage: on_weston.sh [--screen WxH] command...
# SPDX-FileCopyrightText: 2026 The Ippodrom developers
# SPDX-License-Identifier: GPL-3.0-or-later
set -eu
screen=1024x768
if [ "${1:-}" = --screen ]; then screen=$2; shift 2; fi

# A runtime folder and socket of its own, so parallel tests and a desktop session never meet.
runtime=$(mktemp -d)
chmod 700 "$runtime"
weston=
cleanup() { [ -n "$weston" ] && kill "$weston" 2>/dev/null; rm -rf "$runtime"; }
trap cleanup EXIT INT TERM
export XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=ippodrom-test
printf '[shell]\npanel-position=top\n' >"$runtime/weston.ini"
weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --width="${screen%x*}" \
    --height="${screen#*x}" --idle-time=0 --config="$runtime/weston.ini" >"$runtime/weston.log" 2>&1 &
weston=$!
i=0
while [ ! -S "$runtime/$WAYLAND_DISPLAY" ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i + 1)); done
[ -S "$runtime/$WAYLAND_DISPLAY" ] || { cat "$runtime/weston.log" >&2; exit 1; }
# The shell's panel comes up a moment after the socket; a window maximised before it would cover it.
sleep 1
unset DISPLAY
export QT_QPA_PLATFORM=wayland
"$@"
