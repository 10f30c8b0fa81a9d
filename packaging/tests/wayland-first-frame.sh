#!/bin/sh
# wayland-first-frame.sh: installs a build into a scratch DESTDIR, starts the installed game as a native
# Wayland client of a headless Weston of its own and waits until Weston's screen shows the game's first
# frame over the whole screen; that screen is kept as SCREENSHOT.
# SPDX-FileCopyrightText: 2026 The Ippodrom developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: wayland-first-frame.sh BUILD_DIR SCREENSHOT
set -eu
build=$1 shot=$2
# A painted scene has hundreds of colours; an unpainted or blank window has one or a few.
minColours=64
width=1024 height=768
# Weston's desktop is painted in this colour, which no picture of the game holds: while any of it
# shows, the game's window does not cover the screen.
desktop=123456

. "$(dirname "$0")/installed-game.sh"
installGame "$build"

# A runtime folder and socket of its own, so parallel tests and a desktop session never meet. No
# XWayland and no DISPLAY: the game can only be a native Wayland client.
mkdir -m 700 "$dest/runtime" "$dest/shots"
export XDG_RUNTIME_DIR="$dest/runtime"
export WAYLAND_DISPLAY=ippodrom-test
cat >"$dest/weston.ini" <<INI
[shell]
panel-position=none
background-color=0xff$desktop
INI
# --debug: Weston 10 gives weston-screenshooter the screen only then. --idle-time=0: never blank it.
weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --width=$width --height=$height \
    --idle-time=0 --debug --config="$dest/weston.ini" >"$dest/weston.log" 2>&1 &
weston=$!
started $weston

# screenshot: takes Weston's screen into $dest/screen.png, or fails quietly.
screenshot() {
    rm -f "$dest/shots"/*.png
    (cd "$dest/shots" && weston-screenshooter >/dev/null 2>&1) || return 1
    mv "$dest/shots"/*.png "$dest/screen.png" 2>/dev/null
}
desktopPixels() {
    convert "$dest/screen.png" -format %c histogram:info:- | awk -v c="#$desktop" 'toupper($3) == toupper(c) { sub(":", "", $1); n += $1 } END { print n + 0 }'
}

# The desktop first, so that its colour is there to be covered.
deadline=$(($(date +%s) + 20))
until screenshot && [ "$(desktopPixels)" -gt 0 ]; do
    [ "$(date +%s)" -le "$deadline" ] || fail "Weston showed no desktop within 20 s"
    kill -0 "$weston" 2>/dev/null || fail "Weston ended"
    sleep 0.2
done

# The game starts as its menu entry starts it.
command=$(menuCommand)
start=$(date +%s%N)
# WAYLAND_DEBUG: the client's requests, to see the app id the game gives the compositor.
# shellcheck disable=SC2086
env -u DISPLAY -u QT_SCALE_FACTOR QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 \
    DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent $command >"$dest/game.log" 2>&1 &
game=$!
started $game

last="no frame yet"
deadline=$(($(date +%s) + 30))
while :; do
    [ "$(date +%s)" -le "$deadline" ] || fail "no painted frame over the whole screen within 30 s: $last"
    kill -0 "$game" 2>/dev/null || fail "the game ended before it painted a frame"
    sleep 0.2
    screenshot || { last="no screenshot"; continue; }
    size=$(identify -format '%wx%h' "$dest/screen.png")
    [ "$size" = "${width}x$height" ] || fail "the screenshot is $size, not the screen's ${width}x$height"
    colours=$(identify -format '%k' "$dest/screen.png")
    uncovered=$(desktopPixels)
    if [ "$colours" -lt "$minColours" ]; then
        last="the screen shows only $colours colours"
        continue
    fi
    if [ "$uncovered" -gt 0 ]; then
        last="$uncovered pixels of the desktop still show"
        continue
    fi
    break
done
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
cp "$dest/screen.png" "$shot"

# The compositor knows the window by the id of the menu entry, which finds the icon and name.
# libwayland writes the object as xdg_toplevel@24 up to 1.22 (Debian 12), xdg_toplevel#24 from 1.23.
grep -qE "xdg_toplevel[@#][0-9]*\.set_app_id\(\"$(echo "$IPPODROM_APP_ID" | sed 's/\./\\./g')\"\)" "$dest/game.log" ||
    fail "the game did not give Wayland the app id $IPPODROM_APP_ID"
echo "'$command': native Wayland window over the whole ${width}x$height screen, painted with $colours colours within $elapsed ms of the start; screen in $shot"
