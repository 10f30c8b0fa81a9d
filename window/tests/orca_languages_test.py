#!/usr/bin/env python3
# orca_languages_test.py: a short game by keys in one of the game's other languages, heard through
# Orca: the first sentence, the keys, a registration, the credit on choosing a name, a stake and the
# start are said in that language, word for word as the language's transcript has them (the
# whole-game test without a screen reader writes and checks that file).
# Usage: orca_languages_test.py LOCALE PROGRAM TRANSCRIPT   (LOCALE as in languages.cmake: de_DE)
# SPDX-FileCopyrightText: 2026 The Ippodrom developers
# SPDX-License-Identifier: GPL-3.0-or-later
import re
import sys

import orca_session


def transcript_lines(path):
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n") for line in f if not line.startswith("#")]


def expected_sentences(lines):
    """The sentences of this walk, taken from the whole game's transcript, which begins with the
    first sentence and the keys, registers Ann first with the credit said as her name is chosen,
    books her 999 on horse 1 next, and says the start just before the result."""
    return {
        "first sentence": lines[0],
        "keys": lines[1],
        "Ann registered": lines[2],
        "Ann's credit": lines[6],
        "Ann staked": lines[7],
        "started": lines[-2],
    }


def walk(s, said):
    def hear(what, seconds=10):
        # The sentence as it stands; Orca hands it on in pieces, which expect() joins by blanks.
        return s.expect(r"\s*".join(map(re.escape, said[what].split())), seconds, what=repr(what))

    hear("first sentence", seconds=20)
    s.quiet_for(1)
    s.key("F6")
    hear("keys")
    s.key("F2")
    s.quiet_for(1)  # the panel and its field said, as a player hears them before typing
    s.type("Ann")
    s.key("Return")
    hear("Ann registered")
    s.key("F3")
    s.quiet_for(1)
    s.key("Down")
    hear("Ann's credit")
    s.key("Tab")
    s.type("999")
    s.key("Tab")
    s.quiet_for(1)
    s.key("space", "Tab")  # horse 1, the first of the group, then Ok
    s.quiet_for(1)
    s.key("space")
    hear("Ann staked")
    s.key("F5")
    hear("started")
    s.key("ctrl+q")
    s.app.wait(10)


if __name__ == "__main__":
    locale, program, transcript = sys.argv[1:4]
    said = expected_sentences(transcript_lines(transcript))
    orca_session.run(locale, [program], lambda session: walk(session, said))
