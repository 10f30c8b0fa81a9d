#!/usr/bin/python3
# check-languages.py: the menu entry, the metainfo and the manual pages speak every language of the game.
# SPDX-FileCopyrightText: 2026 The Ippodrom developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Usage: check-languages.py PACKAGING_DIR CODE...  (the codes of translations/languages.cmake)
# A text that is translated at all is translated into every language but English, which the plain
# text is: each key of the menu entry with a [code] variant in any language has one in all, and so
# has each element of the metainfo with an xml:lang variant; the metainfo's <languages> lists the
# game's languages exactly; every language but English has its manual page, and no other language does.
import glob
import os
import re
import sys
import xml.etree.ElementTree as ET

directory, codes = sys.argv[1], sys.argv[2:]
translated = [code for code in codes if code != "en"]
LANG = "{http://www.w3.org/XML/1998/namespace}lang"
problems = []

# The menu entry: each group's keys, by key and language.
group = None
keys = {}
with open(os.path.join(directory, "org.example.Ippodrom.desktop"), encoding="utf-8") as f:
    for line in f:
        line = line.rstrip("\n")
        if line.startswith("["):
            group = line
        elif match := re.match(r"^([A-Za-z]+)(?:\[([^]]+)\])?=", line):
            keys.setdefault((group, match[1]), set()).add(match[2])
for (group, key), languages in sorted(keys.items()):
    if languages - {None}:
        for code in translated:
            if code not in languages:
                problems.append(f"desktop entry: {group} {key}[{code}] is missing")
        for code in languages - {None} - set(translated):
            problems.append(f"desktop entry: {group} {key}[{code}] is of no language the game speaks")

# The metainfo: under each parent, each plain element's translations. The description's paragraphs
# are counted together: as many in each language as in English.
root = ET.parse(os.path.join(directory, "org.example.Ippodrom.metainfo.xml")).getroot()
for parent in root.iter():
    counts = {}
    for child in parent:
        counts.setdefault(child.tag, {}).setdefault(child.get(LANG), 0)
        counts[child.tag][child.get(LANG)] += 1
    for tag, languages in counts.items():
        if set(languages) == {None}:
            continue
        for code in translated:
            if languages.get(code, 0) != languages.get(None, 0):
                problems.append(f"metainfo: <{parent.tag}>: {languages.get(code, 0)} <{tag}> in {code}, "
                                f"{languages.get(None, 0)} in English")
        for code in set(languages) - {None} - set(translated):
            problems.append(f"metainfo: <{parent.tag}>: <{tag}> in {code}, a language the game does not speak")
listed = [lang.text for lang in root.iter("lang")]
if listed != codes:
    problems.append(f"metainfo: <languages> lists {listed}, the game speaks {codes}")

# The manual pages.
pages = sorted(re.sub(r"^ippodrom\.(.*)\.6$", r"\1", os.path.basename(page))
               for page in glob.glob(os.path.join(directory, "man", "ippodrom.*.6")))
if pages != sorted(translated):
    problems.append(f"manual pages in {pages}, the game is translated into {sorted(translated)}")

for problem in problems:
    print(problem)
print("every language has its texts" if not problems else f"{len(problems)} missing or left over")
sys.exit(1 if problems else 0)
