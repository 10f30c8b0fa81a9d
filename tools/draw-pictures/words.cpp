// words.cpp: the words painted into the pictures, taken from the game's translations.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "words.h"

#include <QTranslator>

#include <array>

namespace {

// The pictures' words, in the game's own Russian, translated in the context "Pictures".
constexpr const char *kContext = "Pictures";
constexpr std::array kWords = {
    //: The game's name, painted large on the rules panel (a picture 151 by 44 pixels: a long
    //: name is drawn smaller).
    QT_TRANSLATE_NOOP("Pictures", "Ипподром"),
    //: Painted on the toolbar's registration button, lower case as the Russian; about 14
    //: letters fit.
    QT_TRANSLATE_NOOP("Pictures", "регистрация"),
    //: Painted on the toolbar's start button, lower case as the Russian.
    QT_TRANSLATE_NOOP("Pictures", "старт"),
    //: Painted on the toolbar's stakes button, lower case as the Russian; about 16 letters fit.
    QT_TRANSLATE_NOOP("Pictures", "сделать ставки"),
};

} // namespace

std::optional<PictureWords> pictureWords(const QString &language)
{
    std::array<QString, kWords.size()> words;
    if (language.isEmpty()) {
        for (size_t i = 0; i < kWords.size(); ++i)
            words[i] = QString::fromUtf8(kWords[i]);
    } else {
        QTranslator translation;
        if (!translation.load(QStringLiteral(":/i18n/ippodrom_") + language))
            return std::nullopt;
        for (size_t i = 0; i < kWords.size(); ++i) {
            words[i] = translation.translate(kContext, kWords[i]);
            if (words[i].isEmpty())
                return std::nullopt;
        }
    }
    return PictureWords{words[0], words[1], words[2], words[3]};
}
