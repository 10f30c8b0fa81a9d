// game_fonts.cpp: registering the embedded faces and building the fonts of the window.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <QWidget>

void registerGameFonts() {
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Bold.ttf"));
}

namespace {

QFont faceAt(int pixelSize, bool bold, int stretch) {
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStretch(stretch);
    return font;
}

// The size in the widget's logical pixels, which may have a fraction: a whole number of its device
// pixels. Qt takes a fraction only as points, which it turns into pixels at the widget's DPI.
void setLogicalPixelSize(QFont& font, int devicePixels, const QWidget* shownOn) {
    const qreal ratio = shownOn ? shownOn->devicePixelRatioF() : 1;
    const qreal logical = devicePixels / ratio;
    if (logical == qRound(logical)) font.setPixelSize(qRound(logical));
    else font.setPointSizeF(logical * 72 / shownOn->logicalDpiY());
}

// Letters of the game's texts in their usual mix, to measure how wide a face sets them.
qreal sampleWidth(const QFont& font, const QWidget* shownOn) {
    const QFontMetricsF metrics = shownOn ? QFontMetricsF(font, shownOn) : QFontMetricsF(font);
    return metrics.horizontalAdvance(
        QStringLiteral("Правила игры: В игре участвуют до 4-х человек. Ваш кредит: 2000 долларов. "
                       "Выберите ваше имя: Лошадь1 (3) «старт» Идея игры: команда «Ипподром», 22.12.2026"));
}

}  // namespace

QFont gameFont(int pixelSize, bool bold, double scale, const QWidget* shownOn) {
    // The game was laid out for MS Sans Serif, which is a little narrower than Liberation Sans:
    // at full width "Выберите ваше имя:" and "Введите ваше имя:" are a pixel wider than their labels.
    QFont font = faceAt(pixelSize, bold, kGameFontStretch);
    const qreal ratio = shownOn ? shownOn->devicePixelRatioF() : 1;
    if (scale == 1) return font;
    // Scaled, the size is a whole device pixel, so a text would be wider or narrower than the scaled
    // text: the letters are spaced to the scaled width, never above it, so that every caption
    // breaks into the lines it has unscaled.
    const qreal wanted = sampleWidth(font, nullptr) * scale;
    setLogicalPixelSize(font, qMax(1, qRound(pixelSize * scale * ratio)), shownOn);
    qreal spacing = 100 * wanted / sampleWidth(font, shownOn);
    font.setLetterSpacing(QFont::PercentageSpacing, spacing);
    while (sampleWidth(font, shownOn) > wanted && spacing > 50) {
        spacing -= 0.05;
        font.setLetterSpacing(QFont::PercentageSpacing, spacing);
    }
    return font;
}
