#!/bin/sh
# first-frame.sh: installs a build into a scratch DESTDIR, starts the installed game on an X display of
# its own and waits until the game's window shows a painted frame; the frame is kept as SCREENSHOT.
# SPDX-FileCopyrightText: 2026 The Ippodrom developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: first-frame.sh BUILD_DIR SCREENSHOT
set -eu
build=$1 shot=$2
# A painted scene has hundreds of colours; an unpainted or blank window has one or a few.
minColours=64
# The layout is 794 by 600 pixels; the window fills the screen.
minWidth=794 minHeight=600

. "$(dirname "$0")/installed-game.sh"
installGame "$build"

# Xvfb picks a free display and writes its number to fd 3, so parallel tests never collide.
# -wr: a white root window, so the screen behind a black window is not black too.
Xvfb -displayfd 3 -screen 0 1024x768x24 -wr -nolisten tcp 3>"$dest/display" >"$dest/xvfb.log" 2>&1 &
xvfb=$!
started $xvfb
i=0
until [ -s "$dest/display" ]; do
    i=$((i + 1))
    [ "$i" -le 100 ] || fail "Xvfb did not start"
    kill -0 "$xvfb" 2>/dev/null || fail "Xvfb ended"
    sleep 0.1
done
DISPLAY=:$(head -n 1 "$dest/display")
export DISPLAY

# The desktop session's bits the game would look for, quietly absent; the X platform whatever the
# caller's environment says. The game starts as the menu entry's action "fit" starts it.
mkdir -m 700 "$dest/runtime"
command=$(menuCommand fit)
start=$(date +%s%N)
# shellcheck disable=SC2086
env -u QT_SCALE_FACTOR -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$dest/runtime" \
    DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent QT_QPA_PLATFORM=xcb \
    $command >"$dest/game.log" 2>&1 &
game=$!
started $game

# The game's own window: a viewable top-level window whose _NET_WM_PID is the game's process.
gameWindow() {
    for w in $(xwininfo -root -children 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
        xprop -id "$w" _NET_WM_PID 2>/dev/null | grep -q "= $game\$" || continue
        xwininfo -id "$w" 2>/dev/null | grep -q 'Map State: IsViewable' || continue
        echo "$w"
        return 0
    done
    return 1
}

last="no window of the game"
deadline=$(($(date +%s) + 30))
while :; do
    [ "$(date +%s)" -le "$deadline" ] || fail "no painted frame within 30 s: $last"
    kill -0 "$game" 2>/dev/null || fail "the game ended before it painted a frame"
    sleep 0.2
    w=$(gameWindow) || continue
    width=$(xwininfo -id "$w" | sed -n 's/^ *Width: //p')
    height=$(xwininfo -id "$w" | sed -n 's/^ *Height: //p')
    if [ "$width" -lt "$minWidth" ] || [ "$height" -lt "$minHeight" ]; then
        last="window $w is only ${width}x$height"
        continue
    fi
    import -silent -window "$w" "png:$dest/frame.png" 2>/dev/null || { last="window $w could not be read"; continue; }
    colours=$(identify -format '%k' "$dest/frame.png")
    if [ "$colours" -lt "$minColours" ]; then
        last="window $w shows only $colours colours"
        continue
    fi
    break
done
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
cp "$dest/frame.png" "$shot"

# An X11 dock finds the menu entry, and so the icon, of a window by its class.
wmClass=$(sed -n 's/^StartupWMClass=//p' "$dest/root/usr/share/applications/$IPPODROM_APP_ID.desktop")
xprop -id "$w" WM_CLASS | grep -q "\"$wmClass\"\$" ||
    fail "the window's class is not '$wmClass', as the menu entry says: $(xprop -id "$w" WM_CLASS)"
echo "'$command': window $w, ${width}x$height, painted with $colours colours within $elapsed ms of the start; frame in $shot"
