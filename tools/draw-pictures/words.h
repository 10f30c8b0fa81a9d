// words.h: the words painted into the pictures, in every language they are drawn in.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

struct PictureWords {
    QString title;        // the game's name on the information panel
    QString registration; // the labels of the toolbar's three buttons with words
    QString start;
    QString stakes;
};

// The words of a language: "" for the plain pictures, which speak Russian, or a code such as "en",
// as the game's translation into it gives them. None when that translation is missing or lacks a
// word: a picture is never drawn with the Russian words under another language's name.
std::optional<PictureWords> pictureWords(const QString &language);
