// game_fonts.cpp: registering the embedded faces and building the fonts of the window.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <QtMath>

void registerGameFonts() {
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Bold.ttf"));
}

QFont gameFont(int pixelSize, bool bold, double scale) {
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    const double exact = pixelSize * scale;
    const int whole = qMax(1, qRound(exact));
    font.setPixelSize(whole);
    font.setBold(bold);
    // The game was laid out for MS Sans Serif, which is a little narrower than Liberation Sans:
    // at full width "Выберите ваше имя:" and "Введите ваше имя:" are a pixel wider than their labels.
    // A scaled size rounded up to a whole pixel is narrowed by as much again, so that a text never
    // outgrows its label.
    font.setStretch(qFloor(kGameFontStretch * qMin(1.0, exact / whole)));
    return font;
}
