#!/usr/bin/env python3
# read_by_screen_reader.py: plays a little of the game through the accessibility bus, as a screen
# reader would: finds the hot spots as push buttons, the panels as named groups and no nameless
# decoration, registers a player, starts a race by the press action of "Старт", and hears the
# panel come and go, the credits and the winner line.
# SPDX-FileCopyrightText: 2026 The Ippodrom developers
# SPDX-License-Identifier: GPL-3.0-or-later
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi import application, descendants

HOT_SPOTS = {"Информация": "F1", "Регистрация": "F2", "Старт": "F5", "Сделать ставки": "F3",
             "Свернуть": "Ctrl+M", "Выход": "Ctrl+Q"}

heard = []  # (event type, source role, source name, detail)


def on_event(event):
    try:
        source = event.source
        heard.append((event.type, source.getRoleName(), source.name or "", str(event.detail1)))
    except Exception:  # a source gone meanwhile
        pass


def fail(message):
    print("FAIL:", message, file=sys.stderr)
    print("heard:", heard[-20:], file=sys.stderr)
    sys.exit(1)


def pump(seconds):
    """Lets the bus deliver events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def wait_for(what, predicate, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.05)
        value = predicate()
        if value:
            return value
    fail("waited in vain for " + what)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def button(app, name):
    for node in descendants(app):
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == name and showing(node):
            return node
    fail("no push button " + name)


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == "press":
            action.doAction(i)
            return
    fail(node.name + " has no press action")


def heard_name(role, text):
    return any(kind.startswith("object:property-change:accessible-name") and r == role and name == text
               for kind, r, name, _ in heard)


def heard_showing(panel, shown):
    return any(kind.startswith("object:state-changed:showing") and role == "panel" and name == panel and detail == shown
               for kind, role, name, detail in heard)


def main():
    host = sys.argv[1]
    for kind in ("object:property-change:accessible-name", "object:state-changed:showing", "object:text-changed"):
        pyatspi.Registry.registerEventListener(on_event, kind)
    game = subprocess.Popen([host])
    try:
        app = wait_for("the game on the bus", lambda: application(game.pid))

        # The toolbar: six push buttons with the tooltips' words, a press action and a key.
        spots = wait_for("the hot spots", lambda: {n.name: n for n in descendants(app)
                                                   if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name in HOT_SPOTS})
        if set(spots) != set(HOT_SPOTS):
            fail("hot spots read as " + ", ".join(sorted(spots)))
        for name, key in HOT_SPOTS.items():
            action = spots[name].queryAction()
            if action.nActions != 1 or action.getName(0).lower() != "press":
                fail(name + ": actions " + str([action.getName(i) for i in range(action.nActions)]))
            if action.getKeyBinding(0) != key:
                fail(name + ": key binding " + repr(action.getKeyBinding(0)))
            if not spots[name].getState().contains(pyatspi.STATE_SENSITIVE):
                fail(name + " reads as not sensitive at the start")

        # Nothing in the tree a screen reader cannot name: no pictures or focus frame (fillers), no
        # panel with the role of a window; the panels without a caption named as the game calls them.
        nodes = list(descendants(app))
        fillers = [n for n in nodes if n.getRole() == pyatspi.ROLE_FILLER]
        if fillers:
            fail("%d fillers in the tree" % len(fillers))
        frames = [n.name for n in nodes if n.getRole() == pyatspi.ROLE_FRAME]
        if frames != ["Ипподром"]:
            fail("frames in the tree: " + repr(frames))
        panels = {n.name for n in nodes if n.getRole() == pyatspi.ROLE_PANEL}
        if panels != {"Информация", "Регистрация", "Сделать ставки", "Кредиты", "Лошади"}:
            fail("panels read as " + repr(panels))

        # The information panel by its press action, heard by the name of its button.
        del heard[:]
        press(spots["Информация"])
        wait_for("the information panel shown", lambda: heard_showing("Информация", "1"))

        # Registration by its press action: the panel shows, a name goes in, Ok registers.
        del heard[:]
        press(spots["Регистрация"])
        wait_for("the registration panel shown", lambda: heard_showing("Регистрация", "1"))
        box = wait_for("the name box", lambda: next((n for n in descendants(app) if n.getRole() == pyatspi.ROLE_TEXT
                                                    and showing(n)), None))
        box.queryEditableText().setTextContents("Анна")
        del heard[:]
        press(button(app, "Ok"))
        wait_for("the new player's name and credit", lambda: heard_name("label", "Анна") and heard_name("label", "2000"))
        wait_for("the registration panel hidden", lambda: heard_showing("Регистрация", "0"))

        # The start: stakes and registration are no longer sensitive while the race runs, and the
        # winner line is announced at its end.
        del heard[:]
        press(spots["Старт"])
        wait_for("the stakes closed during the race",
                 lambda: not spots["Сделать ставки"].getState().contains(pyatspi.STATE_SENSITIVE))
        winner = wait_for("the winner announced", lambda: next(
            (name for kind, role, name, _ in heard
             if kind.startswith("object:property-change:accessible-name") and name.startswith("Победила ")), None),
            seconds=20)
        if winner not in ["Победила %d лошадь" % h for h in range(1, 5)]:
            fail("winner line " + repr(winner))
        wait_for("the stakes open again", lambda: spots["Сделать ставки"].getState().contains(pyatspi.STATE_SENSITIVE))
        # The game's sentences are notifications on its status line: a screen reader says them as
        # the program's messages, without its word for a notification before each.
        notes = [n for n in descendants(app) if n.getRole() == pyatspi.ROLE_NOTIFICATION]
        if not notes or any(n.parent.getRole() != pyatspi.ROLE_STATUS_BAR for n in notes):
            fail("notifications under " + repr([n.parent.getRoleName() for n in notes]))
        if spots["Регистрация"].getState().contains(pyatspi.STATE_SENSITIVE):
            fail("registration reads as sensitive after the first race")

        # The exit, by its press action, ends the game.
        press(spots["Выход"])
        if game.wait(timeout=10) != 0:
            fail("the game ended with status %d" % game.returncode)
        print("heard:", winner)
    finally:
        if game.poll() is None:
            game.kill()


main()
