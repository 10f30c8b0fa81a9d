// words.cpp: the words painted into the pictures, in every language they are drawn in.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "words.h"

std::optional<PictureWords> pictureWords(const QString &language)
{
    if (language.isEmpty())
        return PictureWords{QStringLiteral("Ипподром"), QStringLiteral("регистрация"),
                            QStringLiteral("старт"), QStringLiteral("сделать ставки")};
    // The labels stay lower case and short, as the Russian ones, so they stand at the same letter
    // height on the same buttons.
    if (language == QLatin1String("en"))
        return PictureWords{QStringLiteral("Hippodrome"), QStringLiteral("registration"),
                            QStringLiteral("start"), QStringLiteral("place bets")};
    return std::nullopt;
}
