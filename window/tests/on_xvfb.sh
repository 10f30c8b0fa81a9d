#!/bin/sh
# on_xvfb.sh: runs a window test on a private X server of its own, with openbox if asked, and with
# a private session bus and the accessibility bus if asked, on a screen of another size or with a
# desktop's font DPI (Xft.dpi) if asked.
# Usage: on_xvfb.sh [--openbox] [--atspi] [--screen WxH] [--dpi N] command...
# SPDX-FileCopyrightText: 2026 The Ippodrom developers
# SPDX-License-Identifier: GPL-3.0-or-later
set -eu
openbox=no
atspi=no
screen=1024x768
dpi=
while :; do
  case "${1:-}" in
    --openbox) openbox=yes; shift ;;
    --atspi) atspi=yes; shift ;;
    --screen) screen=$2; shift 2 ;;
    --dpi) dpi=$2; shift 2 ;;
    *) break ;;
  esac
done

if [ "$atspi" = yes ] && [ -z "${ON_XVFB_BUS:-}" ]; then
  # A session bus of our own, so the test never talks to a desktop's accessibility bus.
  ON_XVFB_BUS=1 exec dbus-run-session -- "$0" $([ "$openbox" = yes ] && echo --openbox) --atspi "$@"
fi

fdfile=$(mktemp)
# -noreset: the server keeps its resources (Xft.dpi) when the client that set them disconnects.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$fdfile" 2>/dev/null &
xvfb=$!
pids="$xvfb"
cleanup() { for pid in $pids; do kill "$pid" 2>/dev/null || true; done; rm -f "$fdfile"; }
trap cleanup EXIT INT TERM
i=0
while [ ! -s "$fdfile" ] && [ $i -lt 100 ]; do sleep 0.05; i=$((i + 1)); done
DISPLAY=":$(head -n 1 "$fdfile")"
export DISPLAY
export QT_QPA_PLATFORM=xcb
# -nocpp: without it Debian's xrdb needs cpp, and without cpp it silently sets nothing.
[ -n "$dpi" ] && echo "Xft.dpi: $dpi" | xrdb -nocpp -merge

if [ "$openbox" = yes ]; then
  openbox >/dev/null 2>&1 &
  pids="$pids $!"
  i=0
  # The manager is ready when it has claimed the screen.
  while ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && [ $i -lt 100 ]; do
    sleep 0.05; i=$((i + 1))
  done
fi

if [ "$atspi" = yes ]; then
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  pids="$pids $!"
  sleep 0.3
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  export NO_AT_BRIDGE=0
fi

"$@"
