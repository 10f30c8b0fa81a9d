#!/bin/sh
# check-install.sh: installs a build into a scratch DESTDIR as the README does, checks what a desktop
# would find there, and uninstalls it again.
# SPDX-FileCopyrightText: 2026 The Ippodrom developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: check-install.sh BUILD_DIR EXPECTED_FILES
# EXPECTED_FILES lists, one a line and relative to the prefix, every file the install must hold.
set -eu
build=$1 expected=$2
id=$IPPODROM_APP_ID

dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
# As a user of Debian 13 installs, whose own group may write what the user makes.
umask 0002
DESTDIR=$dest cmake --install "$build" --prefix /usr --strip >"$dest.log" 2>&1 || { cat "$dest.log" >&2; rm -f "$dest.log"; exit 1; }
rm -f "$dest.log"
root=$dest/usr
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# Exactly the expected files: nothing missing, nothing that another part of the build let slip in.
(cd "$root" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort) >"$dest/found"
LC_ALL=C sort "$expected" >"$dest/wanted"
if ! cmp -s "$dest/wanted" "$dest/found"; then
    fail "installed files differ from the expected ones (- expected, + installed):"
    diff -u "$dest/wanted" "$dest/found" | tail -n +3 >&2 || true
fi

# The folders' and files' modes are the installed game's, not the umask's: 0755 for the folders
# and the program, 0644 for the rest.
program=$(grep -E '^(bin|games)/ippodrom$' "$expected" || true)
wrong=$(find "$root" \( -type d -o -path "$root/$program" \) ! -perm 0755 -o -type f ! -path "$root/$program" ! -perm 0644)
[ -z "$wrong" ] || fail "modes wrong: $(echo "$wrong" | xargs ls -ld)"

# Each icon is a PNG of the size its folder names (twice that in the @2 folders).
for icon in "$root"/share/icons/hicolor/*/apps/$id.png; do
    [ -e "$icon" ] || continue
    dir=$(basename "$(dirname "$(dirname "$icon")")")
    size=${dir%%x*}
    case $dir in *@2) size=$((size * 2)) ;; esac
    got=$(identify -format '%m %wx%h' "$icon" 2>/dev/null || echo unreadable)
    [ "$got" = "PNG ${size}x${size}" ] || fail "$dir icon is $got, not PNG ${size}x${size}"
done

# The scalable icon is a square SVG picture.
svg=$root/share/icons/hicolor/scalable/apps/$id.svg
if [ -e "$svg" ]; then
    got=$(python3 - "$svg" <<'PY' 2>&1 || true
import sys
import xml.etree.ElementTree as tree
root = tree.parse(sys.argv[1]).getroot()
box = root.get("viewBox", "").replace(",", " ").split()
# Without a view box the picture's own width and height give its shape.
side = [float(v) for v in box[2:]] if len(box) == 4 else \
    [float(root.get(a, "0").rstrip("cmptxin%")) for a in ("width", "height")]
if root.tag != "{http://www.w3.org/2000/svg}svg":
    print("a", root.tag, "document")
elif side[0] != side[1] or side[0] <= 0:
    print("an SVG picture that is not square:", root.get("viewBox") or (root.get("width"), root.get("height")))
else:
    print("SVG")
PY
)
    [ "$got" = SVG ] || fail "the scalable icon is not a square SVG picture: $got"
fi

# The pieces name each other: the desktop entry's icon and commands (its own and its actions'),
# the metainfo's launchable.
desktop=$root/share/applications/$id.desktop
if [ -e "$desktop" ]; then
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    [ -e "$root/share/icons/hicolor/48x48/apps/$icon.png" ] || fail "Icon=$icon names no installed icon"
    for exec in $(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop"); do
        [ -n "$program" ] || continue
        [ "$exec" = "$(basename "$program")" ] && [ -x "$root/$program" ] || fail "Exec=$exec names no installed program"
    done
fi
metainfo=$root/share/metainfo/$id.metainfo.xml
if [ -e "$metainfo" ]; then
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "the metainfo does not launch $id.desktop"
    # AppStream's own look at the installed tree: metainfo, desktop entry and icons together.
    appstreamcli validate-tree --no-net "$root/.." >"$dest/tree" 2>&1 || { fail "appstreamcli validate-tree:"; cat "$dest/tree" >&2; }
fi

# The manual page decompresses and mandb can read its NAME line.
man=$root/share/man/man6/ippodrom.6.gz
if [ -e "$man" ]; then
    gzip -t "$man" || fail "the manual page is not a sound gzip file"
    lexgrog "$man" >/dev/null 2>&1 || fail "mandb cannot read the manual page's NAME line"
fi

# Debian's documents: the changelog reads as one, of the version installed.
changelog=$root/share/doc/ippodrom/changelog.gz
if [ -e "$changelog" ]; then
    zcat "$changelog" >"$dest/changelog"
    dpkg-parsechangelog -l "$dest/changelog" >"$dest/parsed" 2>&1 || fail "the changelog does not parse: $(cat "$dest/parsed")"
fi

# The installed binary must not lean on the build tree.
binary=$root/$program
if [ -n "$program" ] && [ -e "$binary" ]; then
    if readelf -d "$binary" | grep -E 'R(UN)?PATH' | grep -q "$build"; then
        fail "the installed binary still searches the build folder for libraries"
    fi
    # The debugging symbols stay in the build.
    file -b "$binary" | grep -q ', stripped' || fail "the installed binary is not stripped"
fi

# The uninstall target takes every installed file away again.
DESTDIR=$dest cmake --build "$build" --target uninstall >"$dest/uninstall.log" 2>&1 || { fail "uninstall failed:"; cat "$dest/uninstall.log" >&2; }
left=$(find "$root" ! -type d)
[ -z "$left" ] || fail "uninstall left files behind: $left"

[ "$failed" -eq 0 ] || exit 1
echo "installed $(wc -l <"$dest/found") files, as expected"
