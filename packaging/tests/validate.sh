#!/bin/sh
# validate.sh: checks a desktop entry, AppStream metainfo or manual page as strictly as its tool allows.
# SPDX-FileCopyrightText: 2026 The Ippodrom developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: validate.sh desktop|metainfo|manpage FILE [c-locale]
#   c-locale  (a manual page) it is shown in the C locale too, on an ASCII terminal
# Any remark fails, not only errors: a hint left today is a rejection by a software centre tomorrow.
set -eu
kind=$1 file=$2
out=$(mktemp)
trap 'rm -f "$out"' EXIT

status=0
case $kind in
desktop)
    # desktop-file-validate prints warnings and hints but exits 0 for them.
    desktop-file-validate "$file" >"$out" 2>&1 || status=$? ;;
metainfo)
    # Every remark counts, down to the pedantic ones, but for two shown to be false:
    # cid-contains-uppercase-letter: the id is the game's id everywhere (menu entry, icon, the app id
    #   Wayland shows), and a new one would leave every desktop's remembered entry behind;
    # unknown-tag developer: AppStream 1.0's tag, which Debian 12's AppStream 0.16 does not know yet
    #   (its developer_name stands beside it for 0.16);
    # developer-name-tag-deprecated: that developer_name, as Debian 13's AppStream 1.0 sees it.
    # Its verdict line starts with ✔ only under a UTF-8 locale (? otherwise), so the locale is fixed.
    LC_ALL=C.UTF-8 appstreamcli validate --pedantic --no-net "$file" >"$out" 2>&1 || status=$?
    grep -v -e '^$' -e '^✔ Validation was successful' -e '^P: [^ ]*: cid-contains-uppercase-letter ' \
        -e '^I: [^ ]*: unknown-tag developer$' -e '^I: [^ ]*: developer-name-tag-deprecated$' "$out" >"$out.rest" || true
    mv "$out.rest" "$out" ;;
manpage)
    # groff's warnings, all of them, on a run that formats and discards the page (-K: the page is
    # UTF-8): for a UTF-8 terminal, and, for the page man shows where no locale is set, for the
    # ASCII it formats in the C locale.
    LC_ALL=C.UTF-8 groff -K utf-8 -man -Tutf8 -ww -z "$file" >"$out" 2>&1 || status=$?
    if [ "${3:-}" = c-locale ]; then
        LC_ALL=C groff -K utf-8 -man -Tascii -ww -z "$file" >>"$out" 2>&1 || status=$?
    fi
    # mandb reads the NAME line; a page it cannot read never reaches whatis or apropos.
    lexgrog "$file" >>"$out.lex" 2>&1 || { cat "$out.lex" >>"$out"; status=1; }
    rm -f "$out.lex" ;;
*)
    echo "unknown kind: $kind" >&2
    exit 2 ;;
esac

if [ "$status" -ne 0 ] || [ -s "$out" ]; then
    echo "$file: $kind check failed (exit $status):" >&2
    cat "$out" >&2
    exit 1
fi
echo "$file: valid $kind"
