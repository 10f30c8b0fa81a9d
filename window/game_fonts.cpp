// game_fonts.cpp: registering the embedded faces and building the fonts of the window.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_fonts.h"

#include <QFontDatabase>
#include <QStringList>

void registerGameFonts() {
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Bold.ttf"));
}

QFont gameFont(int pixelSize, bool bold) {
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // The game was laid out for MS Sans Serif, which is a little narrower than Liberation Sans:
    // at full width "Выберите ваше имя:" and "Введите ваше имя:" are a pixel wider than their labels.
    font.setStretch(kGameFontStretch);
    return font;
}
