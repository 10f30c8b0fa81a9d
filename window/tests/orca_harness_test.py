#!/usr/bin/env python3
# orca_harness_test.py: proves the Orca harness on a window Orca is known to read: it must hear the
# window, the labelled field with its text, and the button Tab moves to; Space presses it.
# SPDX-FileCopyrightText: 2026 The Ippodrom developers
# SPDX-License-Identifier: GPL-3.0-or-later
import sys

import orca_session


def steps(s):
    s.expect(r"Probe window", what="the window's title")
    s.expect(r"^Your name: text", what="the focused field with its label and role")
    s.expect(r"^Ann", what="the field's text")
    s.key("Tab")
    s.expect(r"Done.*button", what="the button Tab moves to")
    s.key("space")
    s.app.wait(10)


orca_session.run("en", [sys.argv[1]], steps)
