#!/usr/bin/python3
# check-translations.py: every shipped translation is finished and matches the sources.
# SPDX-FileCopyrightText: 2026 The Ippodrom developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Usage: check-translations.py LUPDATE SCRATCH SOURCE_LANGUAGE_TS SOURCES_LIST TS...
# Each .ts is copied to SCRATCH and refreshed there by lupdate from the sources, as the
# update_translations target would refresh it, keeping what has gone from the code. The copy must
# then hold no message that is unfinished (new in the code, or never translated), vanished or
# obsolete (gone from the code), and no empty translation or plural form. The file of the source
# language keeps its plural messages only, as update_translations keeps them.
import os
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

lupdate, scratch, source_ts, sources_list = sys.argv[1:5]
ts_files = sys.argv[5:]
with open(sources_list, encoding="utf-8") as f:
    sources = [line.strip() for line in f if line.strip()]
os.makedirs(scratch, exist_ok=True)


def problems_of(path):
    found = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "vanished", "obsolete", "missing"):
                found.append(f"{kind}: {name}: {source!r}")
                continue
            forms = translation.findall("numerusform")
            texts = [form.text for form in forms] if message.get("numerus") == "yes" else [translation.text]
            if not forms and message.get("numerus") == "yes" or any(not text for text in texts):
                found.append(f"empty: {name}: {source!r}")
    return found


failed = False
for ts in ts_files:
    copy = os.path.join(scratch, os.path.basename(ts))
    shutil.copyfile(ts, copy)
    options = ["-source-language", "ru_RU", "-locations", "none"]
    if os.path.abspath(ts) == os.path.abspath(source_ts):
        options.append("-pluralonly")
    run = subprocess.run([lupdate, *options, *sources, "-ts", copy], capture_output=True, text=True)
    if run.returncode != 0:
        print(f"{ts}: lupdate failed:\n{run.stdout}{run.stderr}")
        failed = True
        continue
    problems = problems_of(copy)
    for problem in problems:
        print(f"{os.path.basename(ts)}: {problem}")
    failed = failed or bool(problems)
    print(f"{os.path.basename(ts)}: {'FAILED' if problems else 'finished'}")
sys.exit(1 if failed else 0)
