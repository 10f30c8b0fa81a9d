#!/bin/sh
# check-deb.sh: makes the .deb from a build with CPack and checks its control fields and contents.
# SPDX-FileCopyrightText: 2026 The Ippodrom developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: check-deb.sh BUILD_DIR EXPECTED_FILES
# EXPECTED_FILES lists, one a line and relative to the prefix /usr, every file the package must hold.
set -eu
build=$1 expected=$2

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# Made as a user of Debian 13 makes it, whose own group may write what the user makes: the
# package's modes must be the package's all the same (lintian judges them below).
umask 0002
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log" >&2; echo "FAIL: cpack failed" >&2; exit 1; }
deb=$(find "$out" -maxdepth 1 -name '*.deb')
[ "$(echo "$deb" | wc -w)" -eq 1 ] || { echo "FAIL: cpack made no single .deb: $deb" >&2; exit 1; }
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = ippodrom ] || fail "Package is '$(field Package)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
# The long description is shown as it is, line by line: each fits a terminal.
long=$(field Description | awk 'length > 80')
[ -z "$long" ] || fail "Description lines longer than 80 columns: $long"
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', the project's is '$version'"

# dpkg-shlibdeps worked the dependencies out from the binary: the C library and Qt's Widgets, at least;
# Qt's translations are named by hand, since no library of them is linked. Debian 13 renamed the
# Qt libraries for the 64-bit time_t move (libqt6core6t64), so either name is the library.
depends=$(field Depends)
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-translations-l10n; do
    echo "$depends" | tr ',' '\n' | grep -q "^ *$lib\(t64\)\?\( \|$\)" || fail "Depends lacks $lib: $depends"
done

# Native Wayland is recommended, not required: X11 and XWayland show the game without it.
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends is '$(field Recommends)', not qt6-wayland"

# Exactly the game's files, under /usr.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\/usr\//, "", $6); print $6 }' | LC_ALL=C sort >"$out/found"
LC_ALL=C sort "$expected" >"$out/wanted"
if ! cmp -s "$out/wanted" "$out/found"; then
    fail "package contents differ from the expected files (- expected, + packaged):"
    diff -u "$out/wanted" "$out/found" | tail -n +3 >&2 || true
fi

# The packaged binary is stripped: the debugging symbols stay in the build.
dpkg-deb -x "$deb" "$out/root"
binary=$out/root/usr/games/ippodrom
file -b "$binary" | grep -q ', stripped' || fail "the packaged binary is not stripped"

# Debian's hardening, as hardening-check reads it from the binary.
readelf -h "$binary" | grep -q 'Type: *DYN' && readelf -d "$binary" | grep -q 'FLAGS_1.*PIE' ||
    fail "the binary is not a position-independent executable"
readelf -lW "$binary" | grep -q GNU_RELRO || fail "the binary has no read-only relocations (RELRO)"
readelf -d "$binary" | grep -q -E 'BIND_NOW|FLAGS_1.* NOW' || fail "the binary does not bind now (BIND_NOW)"
readelf --dyn-syms -W "$binary" >"$out/symbols"
grep -q ' __stack_chk_fail' "$out/symbols" || fail "the binary has no stack protector"
grep -q -E ' __[a-z0-9_]+_chk(@| |$)' "$out/symbols" || fail "the binary calls no fortified function (_FORTIFY_SOURCE)"

# Debian's own judgement of the package: no error and no warning (the information tags are shown).
lintian --fail-on error,warning --display-info "$deb" >"$out/lintian" 2>&1 || fail "lintian:"
grep -v '^running with root privileges' "$out/lintian" >&2 || true

[ "$failed" -eq 0 ] || exit 1
echo "$(basename "$deb"): $(wc -l <"$out/found") files; Depends: $depends"
