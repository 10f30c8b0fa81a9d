#!/bin/sh
# check-version.sh: the release named by the project is the one the changelog, the metainfo and the
# manual page announce.
# SPDX-FileCopyrightText: 2026 The Ippodrom developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: check-version.sh VERSION PACKAGING_DIR
set -eu
version=$1 dir=$2
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

changelog=$(dpkg-parsechangelog -l "$dir/changelog" -S Version)
[ "$changelog" = "$version" ] || fail "the changelog's latest entry is $changelog, the project is $version"
# The newest release comes first in the metainfo, as in the changelog.
metainfo=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$dir/$IPPODROM_APP_ID.metainfo.xml" | head -n 1)
[ "$metainfo" = "$version" ] || fail "the metainfo's newest release is '$metainfo', the project is $version"
man=$(sed -n 's/^\.TH .*"Ippodrom \([^"]*\)".*/\1/p' "$dir/ippodrom.6")
[ "$man" = "$version" ] || fail "the manual page is of version '$man', the project is $version"
# A release has one date everywhere.
date=$(date -u -d "$(dpkg-parsechangelog -l "$dir/changelog" -S Date)" +%F)
grep -q "<release version=\"$version\" date=\"$date\"" "$dir/$IPPODROM_APP_ID.metainfo.xml" ||
    fail "the metainfo does not date release $version $date, as the changelog does"
grep -q "^\.TH IPPODROM 6 $date " "$dir/ippodrom.6" || fail "the manual page is not dated $date, as the changelog is"

[ "$failed" -eq 0 ] || exit 1
echo "release $version of $date in the changelog, the metainfo and the manual page"
