#!/bin/sh
# desktop_start_test.sh: the game started on a desktop with no session bus of this user's (none, or
# a file, a folder or another user's socket where it would be) launches none and writes nothing to
# the home folder; with no locale, or one not generated, it starts silently; with scale variables
# that leave no scene, it bounds them in one line and plays, and likewise a desktop's Xft.dpi
# beyond the densest screens' (its rules panel then as at the bound, pixel for pixel); started with
# a platform plugin that Qt has not got, it says so.
# Usage: desktop_start_test.sh GAME (on a display of its own: on_xvfb.sh).
# SPDX-FileCopyrightText: 2026 The Ippodrom developers
# SPDX-License-Identifier: GPL-3.0-or-later
set -u
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# start_and_quit NAME VAR=VALUE...: starts the game with these variables, ends it with its own key
# once its window is shown (after running the command in $while_shown, if any, given NAME), and
# keeps what it wrote on standard error in $work/NAME.err.
while_shown=
start_and_quit() {
  name=$1; shift
  env "$@" "$game" 2>"$work/$name.err" &
  pid=$!
  timeout 10 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null 2>&1 || fail "$name: no window shown"
  sleep 0.5
  [ -z "$while_shown" ] || "$while_shown" "$name"
  xdotool key ctrl+q
  i=0
  while kill -0 "$pid" 2>/dev/null && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
  if kill -0 "$pid" 2>/dev/null; then fail "$name: the game did not end on Ctrl+Q"; kill "$pid"; fi
  wait "$pid" 2>/dev/null
}

# No DBUS_SESSION_BUS_ADDRESS, and at $XDG_RUNTIME_DIR/bus nothing, a file, a folder or another
# user's socket: no bus of this user's. Accessibility asked for, so the bridge looks for its bus.
without_a_bus() {
  start_and_quit "$1" -u DBUS_SESSION_BUS_ADDRESS HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
      QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  if [ -e "$work/home/.dbus" ]; then
    fail "$1: a session bus was launched: $(find "$work/home/.dbus" -type f)"
    # The launched daemon outlives the game: end it, by the id its launcher wrote down.
    for file in "$work"/home/.dbus/session-bus/*; do
      daemon=$(sed -n 's/^DBUS_SESSION_BUS_PID=//p' "$file")
      [ -n "$daemon" ] && kill "$daemon" 2>/dev/null
    done
    rm -rf "$work/home/.dbus"
  fi
}
mkdir -m 700 "$work/runtime" "$work/home"
without_a_bus no-bus
touch "$work/runtime/bus"
without_a_bus file-at-bus
rm "$work/runtime/bus"
mkdir "$work/runtime/bus"
without_a_bus folder-at-bus
rmdir "$work/runtime/bus"
# Another user's socket: only root can give one away.
if [ "$(id -u)" = 0 ]; then
  python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$work/runtime/bus"
  chown nobody "$work/runtime/bus"
  without_a_bus other-users-socket-at-bus
  rm "$work/runtime/bus"
else
  echo "another user's socket at bus: not tried (needs root)"
fi

# A machine with no locale, and one whose locale is not generated (no system has en_XX): the game
# starts without a word, in Russian and in English.
for lang in C en_XX.UTF-8; do
  start_and_quit "LANG=$lang" -u LC_ALL -u LC_CTYPE -u LC_MESSAGES -u LANGUAGE LANG=$lang XDG_RUNTIME_DIR="$work/runtime"
  [ ! -s "$work/LANG=$lang.err" ] || fail "LANG=$lang: the game said: $(cat "$work/LANG=$lang.err")"
done

# Scale variables that Qt would apply but that leave no scene to play on: the game says in one line
# what it uses instead, shows its window and ends on Ctrl+Q as ever.
for setting in QT_SCALE_FACTOR=0 QT_SCALE_FACTOR=nan QT_SCALE_FACTOR=-1 QT_SCALE_FACTOR=1e308 \
               QT_SCALE_FACTOR=1e-300 QT_SCREEN_SCALE_FACTORS=1000000 QT_FONT_DPI=1000000; do
  start_and_quit "$setting" "$setting" DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent XDG_RUNTIME_DIR="$work/runtime"
  said=$(cat "$work/$setting.err")
  [ "$(wc -l <"$work/$setting.err")" = 1 ] || fail "$setting: not one line on standard error: $said"
  case "$said" in
    "ippodrom: $setting is beyond what the scene can be drawn at; the game uses "*) ;;
    *) fail "$setting: said: $said" ;;
  esac
done

# Xft.dpi, the desktop's density in the X resources, that Qt applies beyond the densest screens'
# (1000 and more leave a screen of a few pixels and empty panels): the game says it uses 384 and
# shows the rules panel (F1) as it does at QT_FONT_DPI=384, the same on the screen. Those Qt passes
# over (0, negative) and ordinary ones change nothing and the game says nothing.
# shoot_rules NAME: F1, and the screen in $work/NAME.png: the reference's a second later, any
# other's as soon as it shows the reference (or after 3 s).
shoot_rules() {
  xdotool key F1
  if [ "$1" = reference ]; then sleep 1; import -window root "$work/reference.png"; return; fi
  i=0
  while import -window root "$work/$1.png" &&
        [ "$(compare -metric AE "$work/$1.png" "$work/reference.png" /dev/null 2>&1)" != 0 ] && [ $i -lt 30 ]; do
    sleep 0.1; i=$((i + 1))
  done
}
while_shown=shoot_rules
start_and_quit reference QT_FONT_DPI=384 DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent XDG_RUNTIME_DIR="$work/runtime"
# Each row: Xft.dpi, and a variable besides (QT_SCALE_FACTOR multiplies the density, not Xft.dpi).
for row in 10000 1000 385 2147483647 0 -5 96 192 "384 QT_SCALE_FACTOR=4" "10000 QT_SCALE_FACTOR=2"; do
  set -- $row
  dpi=$1 name="Xft.dpi=$1${2:+ $2}"
  echo "Xft.dpi: $dpi" | xrdb -nocpp -merge
  # The rules panel is compared where it should be the reference's.
  if [ "$dpi" -gt 384 ] && [ $# = 1 ]; then while_shown=shoot_rules; else while_shown=; fi
  start_and_quit "$name" ${2:-} DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent XDG_RUNTIME_DIR="$work/runtime"
  said=$(cat "$work/$name.err")
  if [ "$dpi" -gt 384 ]; then
    [ "$said" = "ippodrom: Xft.dpi=$dpi is beyond what the scene can be drawn at; the game uses 384" ] ||
      fail "$name: said: $said"
  else
    [ -z "$said" ] || fail "$name: the game said: $said"
  fi
  if [ -n "$while_shown" ]; then
    differ=$(compare -metric AE "$work/$name.png" "$work/reference.png" /dev/null 2>&1)
    [ "$differ" = 0 ] || fail "$name: the rules panel differs from the one at QT_FONT_DPI=384 in $differ pixels"
  fi
done
xrdb -nocpp -remove
while_shown=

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

[ "$failures" = 0 ] && echo "PASS: no session bus launched; silent without a locale; hostile scale factors and Xft.dpi bounded; unknown platform reported"
exit "$failures"
