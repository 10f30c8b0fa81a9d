#!/usr/bin/env python3
# orca_game_test.py: a blind player's whole game, keys only, heard through Orca: the window's
# description with the keys at the start and on "where am I", the rules read by flat review, the
# panels, each field with its label, "where am I" on the name list with the credit, the refusals
# with their reasons, two stakes, the horses in number order, a command key with the name list's
# drop-down open, the race told as it runs and on request, the keys that do nothing answered, the
# race's result with the order and every credit, and the exit.
# Usage: orca_game_test.py ru|en PROGRAM
# SPDX-FileCopyrightText: 2026 The Ippodrom developers
# SPDX-License-Identifier: GPL-3.0-or-later
import re
import sys

import orca_session

# What Orca says, as regular expressions: the game's own sentences, matched exactly, and Orca's own
# words for the roles and states. Orca's words are matched by their alternatives: Orca 48 (Debian
# 13) speaks its role words in English in the Russian session where no locale is installed
# (gettext reads LANGUAGE only outside the C locale), and it puts no full stop after a name, a role
# or a label's text where Orca 43 adds one.
def orca_word(ru, en):
    return {"ru": "(?:%s|%s)" % (ru, en), "en": en}


ROLE = {
    "frame": orca_word("рамка", "frame"),
    "panel": orca_word("панель", "panel"),
    "text": orca_word("текст", "text"),
    "combo box": orca_word("редактируемое поле со списком", "editable combo box"),
    "push button": orca_word("нажимаемая кнопка", "(?:push )?button"),  # 48: "button"
    "selected": orca_word("выделен", "selected"),
    "checked": orca_word("выбрано", "selected"),
    "not checked": orca_word("не выбрано", "not selected"),
    "leaving flat review": orca_word("Выйти из режима общего осмотра", "Leaving flat review"),
    "entering flat review": orca_word("Войти в режим общего осмотра", "Entering flat review"),
    "status bar": orca_word("строка состояния", "status bar"),
    "notification": orca_word("уведомление", "notification"),
}


def heard_in(language):
    role = {name: words[language] for name, words in ROLE.items()}
    either = r"(?:%(checked)s|%(not checked)s)" % role
    return {
        "ru": {
            "window": r"Ипподром %(frame)s" % role,
            "description": r"Ставки на скачки, до четырёх игроков\. Сначала регистрация\.",
            "keys": r"Клавиши: F1 — Информация, F2 — Регистрация, F5 — Старт, F3 — Сделать ставки, "
                    r"Ctrl\+M — Свернуть, Ctrl\+Q — Выход, F11 — Во весь экран, F4 — Забег, F6 — Клавиши\.",
            "no race yet": r"Забегов ещё не было\.",
            "information open": r"Панель «Информация» открыта\.",
            "information closed": r"Панель «Информация» закрыта\.",
            "rules": r"Правила игры:.*Порядок игры:.*нажать на кнопку «старт»",
            "registration panel": r"Регистрация %(panel)s\.?" % role,
            "name box": r"Введите ваше имя: %(text)s\." % role,
            "Anna selected": r"Анна %(selected)s" % role,
            "Anna registered": r"Зарегистрирован игрок Анна, кредит 2000 долларов\.",
            "Anna taken": r"Регистрация не принята: игрок Анна уже есть\.",
            "empty name": r"Регистрация не принята: введите имя\.",
            "Boris registered": r"Зарегистрирован игрок Борис, кредит 2000 долларов\.",
            "stakes panel": r"Сделать ставки %(panel)s\.?" % role,
            "name list": r"Выберите ваше имя: %(combo box)s\.?" % role,
            "Anna": r"Анна",
            "Boris": r"Борис",
            "credit 2000": r"Ваш кредит: 2000 долларов\.?",  # a label: the stop is Orca 43's
            "amount box": r"Ваша ставка: %(text)s\." % role,
            "horses": r"Лошади %(panel)s\.?" % role,
            "horse": r"Лошадь{0}\.? " + either,
            "horse chosen": r"Лошадь{0}\.? %(checked)s" % role,
            "ok": r"Ok %(push button)s" % role,
            "where am I": r"Выберите ваше имя:.*Анна.*Ваш кредит: 2000 долларов" % role,
            "above credit": r"Ставка не принята: сумма больше кредита, 2000 долларов\.",
            "not positive": r"Ставка не принята: сумма должна быть больше нуля\.",
            "Anna staked": r"Ставка принята: Анна, лошадь 2, 500\. Кредит 1500 долларов\.",
            "Boris staked": r"Ставка принята: Борис, лошадь 4, 300\. Кредит 1700 долларов\.",
            "started": r"Забег начался\.",
            "call": r"Ведёт лошадь \d\.|Половина дистанции: \d, \d, \d, \d\.",
            "race now": r"Ведёт лошадь \d\. Порядок: \d, \d, \d, \d\.",
            "stakes closed": r"Ставки закрыты до конца забега\.",
            "already running": r"Забег уже идёт\.",
            "result": r"Победила (\d) лошадь\. Следом: \d, \d, \d\. Анна: (\d+) долларов, Борис: (\d+) долларов\.",
            "last race": r"Последний забег: победила лошадь \d\. Следом: \d, \d, \d\.",
            "registration closed": r"Регистрация закрыта: игра уже началась\.",
            "no panel": r"Открытых панелей нет\.",
            "ended": r"Игра окончена\.",
            "leaving flat review": role["leaving flat review"],
            "entering flat review": role["entering flat review"],
            "status bar": role["status bar"],
            "notification": role["notification"],
            "list label": r"Выберите ваше имя:",
        },
        "en": {
            "window": r"Hippodrome %(frame)s" % role,
            "description": r"Bets on a horse race, up to four players\. Register first\.",
            "keys": r"Keys: F1 — Information, F2 — Registration, F5 — Start, F3 — Place bets, "
                    r"Ctrl\+M — Minimize, Ctrl\+Q — Exit, F11 — Fit to screen, F4 — Race, F6 — Keys\.",
            "no race yet": r"No race yet\.",
            "information open": r"Panel “Information” open\.",
            "information closed": r"Panel “Information” closed\.",
            "rules": r"Rules of the game:.*How to play:.*press the “start” button",
            "registration panel": r"Registration %(panel)s\.?" % role,
            "name box": r"Enter your name: %(text)s\." % role,
            "Anna selected": r"Анна %(selected)s" % role,
            "Anna registered": r"Player Анна registered, credit 2000 dollars\.",
            "Anna taken": r"Registration refused: Анна is already playing\.",
            "empty name": r"Registration refused: type a name\.",
            "Boris registered": r"Player Борис registered, credit 2000 dollars\.",
            "stakes panel": r"Place bets %(panel)s\.?" % role,
            "name list": r"Choose your name: %(combo box)s\.?" % role,
            "Anna": r"Анна",
            "Boris": r"Борис",
            "credit 2000": r"Your credit: 2000 dollars\.?",  # a label: the stop is Orca 43's
            "amount box": r"Your bet: %(text)s\." % role,
            "horses": r"Horses %(panel)s\.?" % role,
            "horse": r"Horse {0}\.? " + either,
            "horse chosen": r"Horse {0}\.? %(checked)s" % role,
            "ok": r"OK %(push button)s" % role,
            "where am I": r"Choose your name:.*Анна.*Your credit: 2000 dollars" % role,
            "above credit": r"Stake refused: the amount is above the credit of 2000 dollars\.",
            "not positive": r"Stake refused: the amount must be above zero\.",
            "Anna staked": r"Stake booked: Анна, horse 2, \$500\. Credit: 1500 dollars\.",
            "Boris staked": r"Stake booked: Борис, horse 4, \$300\. Credit: 1700 dollars\.",
            "started": r"The race has started\.",
            "call": r"Horse \d leads\.|Halfway: \d, \d, \d, \d\.",
            "race now": r"Horse \d leads\. Order: \d, \d, \d, \d\.",
            "stakes closed": r"Bets are closed until the race ends\.",
            "already running": r"The race is already running\.",
            "result": r"Horse (\d) wins\. Then \d, \d, \d\. Анна: (\d+) dollars?, Борис: (\d+) dollars?\.",
            "last race": r"Last race: horse \d won\. Then \d, \d, \d\.",
            "registration closed": r"Registration is closed: the game has begun\.",
            "no panel": r"No panel is open\.",
            "ended": r"The game is over\.",
            "leaving flat review": role["leaving flat review"],
            "entering flat review": role["entering flat review"],
            "status bar": role["status bar"],
            "notification": role["notification"],
            "list label": r"Choose your name:",
        },
    }[language]


def game(s, heard):
    def hear(what, *args, seconds=10):
        return s.expect(heard[what].format(*args), seconds, what=repr(what))

    # The window's description at the start: what the game is, the first step and every key.
    hear("window", seconds=20)
    hear("description")
    hear("keys")
    s.quiet_for(1)
    # Orca 43 says the description with the window's name and the game's first sentence after it;
    # Orca 48 only the sentence. "Where am I" must say it again, so nothing said before counts.
    s.read_lines = len(s.heard())
    s.key("KP_Enter")  # "where am I" on the window says it again
    hear("description")
    s.key("F4")
    hear("no race yet")
    s.key("Escape")
    hear("no panel")
    s.key("F1")
    hear("information open")
    # The rules are read with Orca's flat review (the numeric keypad), line by line down the window.
    s.key("KP_Subtract")
    for line in range(6):
        s.key("KP_Page_Up")
        try:
            hear("rules", seconds=2)
            break
        except orca_session.Failure:
            if line == 5:
                raise
    s.key("KP_Subtract")
    hear("leaving flat review")  # the next key goes to the game only once Orca has left flat review
    s.key("F1")
    hear("information closed")

    # Registration: a player, the same name again, an empty name, a second player.
    s.key("F2")
    hear("registration panel")
    hear("name box")
    s.type("Анна")
    s.key("Return")
    hear("Anna registered")
    s.key("F2")
    hear("name box")
    hear("Anna selected")  # the last name, whole, selected so that typing replaces it
    s.key("Return")
    hear("Anna taken")
    s.key("BackSpace", "Return")
    hear("empty name")
    s.type("Борис")
    s.key("Return")
    hear("Boris registered")

    # The first stake: refused above the credit and at zero, then booked on horse 2.
    s.key("F3")
    # Orca 43 names the panel on opening; Orca 48 goes straight to the focused list.
    if s.orca_version < (48,):
        hear("stakes panel")
    hear("name list")
    s.key("Down")
    hear("Anna")
    hear("credit 2000")
    # Orca 48 keeps a description it has read for up to two seconds: "where am I" sooner after the
    # choice would miss the credit there.
    s.quiet_for(2.5)
    s.key("KP_Enter")  # "where am I" on the list: its label, the name and the credit
    hear("where am I")
    s.key("Tab")
    hear("amount box")
    s.type("5000")
    s.key("Tab")
    hear("horses")
    hear("horse", 1)
    s.key("Down")
    hear("horse chosen", 2)
    s.key("Tab")
    hear("ok")
    s.key("space")
    hear("above credit")
    s.key("shift+Tab", "shift+Tab", "ctrl+a")
    s.type("0")
    s.key("Tab", "Tab", "space")
    hear("not positive")
    s.key("shift+Tab", "shift+Tab")
    hear("amount box")
    s.key("ctrl+a")
    s.type("500")
    s.key("Tab", "Tab", "space")
    hear("Anna staked")

    # The second stake: reopened, the list chooses nobody, so Down picks the first name again; the
    # horses go round in number order from 2: 3, 4, then 1, and back to 4. What it costs to hear,
    # from F3 to the booking, is counted.
    s.quiet_for(1.5)
    stake_from = len(s.heard())
    s.key("F3")
    hear("name list")
    s.key("Down")
    hear("Anna")
    s.key("Down")
    hear("Boris")
    hear("credit 2000")
    s.key("Tab")
    s.type("300")
    s.key("Tab")
    hear("horse chosen", 2)
    for horse in (3, 4, 1):
        s.key("Down")
        hear("horse chosen", horse)
    s.key("Up")
    hear("horse chosen", 4)
    s.key("Tab", "space")
    hear("Boris staked")
    s.quiet_for(1.5)
    stake = [line.strip() for line in s.heard()[stake_from:]]
    print("one stake heard: %d utterances, %d characters" % (len(stake), sum(len(line) for line in stake)))
    # The list's label once as the list takes the focus, not again as the value of its empty field.
    # Orca 48 finds no text field in Qt's editable lists (Qt never says "single line"), so it takes
    # the list's label for its value and says it with every name: not counted there.
    labels = [line for line in stake if re.search(heard["list label"], line)]
    if s.orca_version < (48,) and len(labels) != 1:
        raise orca_session.Failure("the list's label heard %d times in one stake: %r" % (len(labels), labels))

    # A command key with the list's drop-down open closes it and runs.
    s.key("F3")
    hear("name list")
    s.key("alt+Down")
    s.key("F1")
    hear("information open")
    s.key("F1")
    hear("information closed")

    # The race, told as it runs; asked for with F4; the stakes' and the start's keys answered.
    s.key("F5")
    hear("started")
    print("call heard:", hear("call", seconds=10))
    s.key("F4")
    hear("race now")
    s.key("F3")
    hear("stakes closed")
    s.key("F5")
    hear("already running")
    result = s.expect(heard["result"], 40, what="the race's result")
    print("result heard:", result)
    s.quiet_for(1)
    s.key("F4")
    hear("last race")
    s.key("F2")
    hear("registration closed")
    s.key("ctrl+q")
    hear("ended")
    s.app.wait(10)
    # The game's sentences are the program's messages: no word for a notification before any.
    # Orca 48 says the word before every notification, wherever it lies: not counted there.
    noted = [line for line in s.heard() if re.search(heard["notification"], line)]
    if s.orca_version < (48,) and noted:
        raise orca_session.Failure("heard as notifications: %r" % noted)


if __name__ == "__main__":
    language = sys.argv[1]
    orca_session.run(language, [sys.argv[2]], lambda session: game(session, heard_in(language)))
