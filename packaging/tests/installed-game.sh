# installed-game.sh: sourced by the tests that start the installed game: a scratch folder, the build
# installed into it, the processes the test starts stopped at its end, and failures with their logs.
# SPDX-FileCopyrightText: 2026 The Ippodrom developers
# SPDX-License-Identifier: GPL-3.0-or-later
# After `installGame BUILD_DIR`, $binary is the installed game and $PATH leads to it, as /usr/games is on
# a Debian user's PATH; each NAME.log in $dest is shown on a failure.
dest=$(mktemp -d)
pids=""
cleanup() {
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$dest"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    for log in "$dest"/*.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log" .log) output:" >&2; tail -n 30 "$log" >&2; }
    done
    exit 1
}
# started PID: stop the process when the test ends.
started() { pids="$pids $1"; }

installGame() {
    DESTDIR=$dest/root cmake --install "$1" --prefix /usr >"$dest/install.log" 2>&1 || fail "the install failed"
    rm -f "$dest/install.log"
    binary=$dest/root/usr/games/ippodrom
    [ -x "$binary" ] || fail "the install holds no usr/games/ippodrom"
    PATH=$dest/root/usr/games:$PATH
}

# menuCommand [ACTION]: the command the installed menu entry (or its action ACTION) starts; its
# words need no quoting.
menuCommand() {
    entry=$dest/root/usr/share/applications/$IPPODROM_APP_ID.desktop
    section=${1:+Desktop Action $1}
    command=$(awk -v s="[${section:-Desktop Entry}]" '/^\[/ { here = ($0 == s) } here && /^Exec=/ { sub(/^Exec=/, ""); print; exit }' "$entry")
    [ -n "$command" ] || fail "the menu entry has no command${1:+ for its action $1}"
    echo "$command"
}
