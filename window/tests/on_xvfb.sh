#!/bin/sh
# on_xvfb.sh: runs a window test on a private X server of its own, with openbox if asked, and with
# a private session bus and the accessibility bus if asked, on a screen of another size or with a
# desktop's font DPI (Xft.dpi) if asked. Its keyboard map holds every letter the tests type.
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
# xdotool types a letter the keyboard map lacks (every Russian one) by binding it to a spare key
# for the moment, and a client under load can read that key with its binding of a moment later:
# "Ана" for "Анна". So the map gets the Russian alphabet before any client starts, lower and upper
# case, on keys no test presses (those with no symbol and the multimedia ones); typing then never
# changes the map.
xmodmap -pke | awk '
  BEGIN { n = 0 }
  $1 == "keycode" && $2 > 8 && (NF == 3 || $4 ~ /^XF86/) && n < 33 {
    lower = n < 32 ? 1072 + n : 1105; upper = n < 32 ? 1040 + n : 1025  # U+0430, U+0451, U+0410, U+0401
    printf "keycode %d = U%04X U%04X\n", $2, lower, upper; n++
  }
  END { if (n < 33) { print "on_xvfb.sh: too few spare keys for the Russian letters" > "/dev/stderr"; exit 1 } }' |
  xmodmap -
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
