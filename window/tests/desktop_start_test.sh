#!/bin/sh
# desktop_start_test.sh: the game started on a desktop with no session bus launches none and writes
# nothing to the home folder; started with a platform plugin that Qt has not got, it says so.
# Usage: desktop_start_test.sh GAME (on a display of its own: on_xvfb.sh).
# SPDX-FileCopyrightText: 2026 The Ippodrom developers
# SPDX-License-Identifier: GPL-3.0-or-later
set -u
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# No DBUS_SESSION_BUS_ADDRESS, and at $XDG_RUNTIME_DIR/bus nothing, a file, a folder or another
# user's socket: no bus of this user's. Accessibility asked for, so the bridge looks for its bus.
# The game is ended with its own key once its window is shown.
startWithoutABus() {
  what=$1
  env -u DBUS_SESSION_BUS_ADDRESS HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
      QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$game" 2>"$work/no-bus.err" &
  pid=$!
  timeout 10 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null 2>&1 || fail "$what: no window shown"
  sleep 0.5
  xdotool key ctrl+q
  i=0
  while kill -0 "$pid" 2>/dev/null && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
  if kill -0 "$pid" 2>/dev/null; then fail "$what: the game did not end on Ctrl+Q"; kill "$pid"; fi
  wait "$pid" 2>/dev/null
  if [ -e "$work/home/.dbus" ]; then
    fail "$what: a session bus was launched: $(find "$work/home/.dbus" -type f)"
    # The launched daemon outlives the game: end it, by the id its launcher wrote down.
    for file in "$work"/home/.dbus/session-bus/*; do
      daemon=$(sed -n 's/^DBUS_SESSION_BUS_PID=//p' "$file")
      [ -n "$daemon" ] && kill "$daemon" 2>/dev/null
    done
    rm -rf "$work/home/.dbus"
  fi
}
mkdir -m 700 "$work/runtime" "$work/home"
startWithoutABus "no bus"
touch "$work/runtime/bus"
startWithoutABus "a file at bus"
rm "$work/runtime/bus"
mkdir "$work/runtime/bus"
startWithoutABus "a folder at bus"
rmdir "$work/runtime/bus"
# Another user's socket: only root can give one away.
if [ "$(id -u)" = 0 ]; then
  python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$work/runtime/bus"
  chown nobody "$work/runtime/bus"
  startWithoutABus "another user's socket at bus"
  rm "$work/runtime/bus"
else
  echo "another user's socket at bus: not tried (needs root)"
fi

# An unknown platform plugin, by the variable and by the option, with the display working.
for how in variable option; do
  if [ "$how" = variable ]; then
    QT_QPA_PLATFORM=no-such-platform "$game" 2>"$work/platform.err"
  else
    "$game" -platform no-such-platform 2>"$work/platform.err"
  fi
  status=$?
  message=$(cat "$work/platform.err")
  [ "$status" = 1 ] || fail "$how: exit status $status"
  case "$message" in
    *'unknown Qt platform plugin "no-such-platform"; the available ones are: '*xcb*) ;;
    *) fail "$how: said: $message" ;;
  esac
  case "$message" in *"cannot open"*) fail "$how: a missing display reported: $message" ;; esac
  [ "$(wc -l <"$work/platform.err")" = 1 ] || fail "$how: more than one line: $message"
done

[ "$failures" = 0 ] && echo "PASS: no session bus launched; unknown platform reported"
exit "$failures"
