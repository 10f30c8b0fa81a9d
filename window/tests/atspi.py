#!/usr/bin/env python3
# atspi.py: finding the game on the accessibility bus and walking its tree, for the harnesses that
# read it as a screen reader does (read_by_screen_reader.py, orca_session.py).
# SPDX-FileCopyrightText: 2026 The Ippodrom developers
# SPDX-License-Identifier: GPL-3.0-or-later
import pyatspi


def application(pid):
    """The application node of process pid once it has a window on the bus, or None."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        try:
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == pid and app.childCount > 0:
                return app
        except Exception:
            continue
    return None


def descendants(node):
    """Every node below node, depth first. The application node has no extents and throws on some
    queries; a child that cannot be had (gone meanwhile) is left out with what lies below it."""
    for i in range(node.childCount):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            yield child
            yield from descendants(child)
