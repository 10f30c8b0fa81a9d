#!/usr/bin/env python3
# orca_review_test.py: Orca's review keys read each panel once it is shown, whatever Orca looked at
# while the panel was hidden: nothing, "where am I", a Tab, or one review of the window, each before
# F1 (the rules), F2 (registration) and F3 (stakes).
# Usage: orca_review_test.py ru|en PROGRAM
# SPDX-FileCopyrightText: 2026 The Ippodrom developers
# SPDX-License-Identifier: GPL-3.0-or-later
import re
import sys

import orca_session
from orca_game_test import heard_in

# The panel's own text, as the review reads it, and how each panel is opened and closed.
PANEL_TEXT = {
    "ru": {"F1": r"Правила игры", "F2": r"Введите ваше имя", "F3": r"Выберите ваше имя"},
    "en": {"F1": r"Rules of the game", "F2": r"Enter your name", "F3": r"Choose your name"},
}
NAMES = ["Ann", "Bob", "Cid", "Dan"]


def enter_review(s, heard):
    """Enters flat review and waits until Orca has said so and then the item it starts on: Orca 43
    says the first before it reads the window, Orca 48 after, and both say the item once they have.
    Qt waits a tenth of a second for the screen reader to take a key, then gives it to the game: a
    review key sent while Orca still reads the window (long, on a busy machine) reaches the game,
    where the keypad's Home would move the name box's caret."""
    s.key("KP_Subtract")
    s.expect(heard["entering flat review"] + r"\.? .", 10, what="entering flat review, then its first item")


def review_finds(s, heard, pattern):
    """Enters Orca's flat review and reads every line of the window, up from the line it starts on
    and then down to the bottom (each move speaks the whole line), and tells whether pattern was
    heard; what Orca said before (the focus on opening the panel) does not count."""
    s.read_lines = len(s.heard())
    enter_review(s, heard)
    s.key("KP_Up", *(["KP_Home"] * 10), *(["KP_Page_Up"] * 20))
    s.quiet_for(2)
    try:
        s.expect(pattern, 1, what="the panel's text")
        return True
    except orca_session.Failure:
        return False


def leave_review(s, heard):
    s.key("KP_Subtract")
    s.expect(heard["leaving flat review"], 5, what="leaving flat review")


def before(s, heard, what):
    if what == "where am I":
        s.key("KP_Enter")
    elif what == "Tab":
        s.key("Tab")
    elif what == "one review":
        enter_review(s, heard)
        s.key("KP_Page_Up", "KP_Page_Up")
        leave_review(s, heard)
    s.quiet_for(1.5)


def steps(s, language):
    heard = heard_in(language)
    text = PANEL_TEXT[language]
    s.expect(heard["window"], 20, what="the window")
    s.quiet_for(2)
    missed = []
    for n, what in enumerate(["nothing", "where am I", "Tab", "one review"]):
        for key in ("F1", "F2", "F3"):
            before(s, heard, what)
            s.key(key)
            s.quiet_for(1.5)
            if not review_finds(s, heard, text[key]):
                missed.append("%s before %s" % (what, key))
            leave_review(s, heard)
            # Each panel closed again: the rules by their key, registration by a player, stakes by Cancel.
            if key == "F1":
                s.key("F1")
            elif key == "F2":
                s.type(NAMES[n])
                s.key("Return")
            else:
                s.key("shift+Tab", "space")
            s.quiet_for(1.5)
    if missed:
        raise orca_session.Failure("the review missed the panel after: " + ", ".join(missed))
    # The game's unseen status line, where its sentences are said from, is no line of the review.
    status = [line for line in s.heard() if re.search(heard["status bar"], line)]
    if status:
        raise orca_session.Failure("the review read a status bar: %r" % status)
    s.key("ctrl+q")
    s.app.wait(10)


language = sys.argv[1]
orca_session.run(language, [sys.argv[2]], lambda session: steps(session, language))
