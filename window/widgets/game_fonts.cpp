// game_fonts.cpp: building the fonts of the window.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

#include <map>
#include <tuple>

namespace {

// The fonts made so far, by size, weight and scale: a scaled one is measured several times to be
// spaced, which costs more than a tick of the race, and every control of a size asks for the same.
// Like the families, they are made once the embedded faces are registered, as the game starts.
struct FontKey {
    int pixelSize;
    bool bold;
    double scale;
    bool operator<(const FontKey& other) const {
        return std::tie(pixelSize, bold, scale) < std::tie(other.pixelSize, other.bold, other.scale);
    }
};

// "MS Sans Serif" is asked for only where the system has it: asked for where it is not, Qt searches
// the system's fallbacks for it (millions of instructions, at the first text measured) before it
// takes Liberation Sans, the same face it then takes at once.
const QStringList& gameFamilies() {
    static const QStringList families = [] {
        const QString liberation = QStringLiteral("Liberation Sans"), msSansSerif = QStringLiteral("MS Sans Serif");
        if (QFontDatabase::families().contains(msSansSerif)) return QStringList{msSansSerif, liberation};
        return QStringList{liberation};
    }();
    return families;
}

QFont faceAt(int pixelSize, bool bold, int stretch) {
    QFont font;
    font.setFamilies(gameFamilies());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStretch(stretch);
    return font;
}

// Letters of the game's texts in their usual mix, to measure how wide a face sets them.
qreal sampleWidth(const QFont& font) {
    return QFontMetricsF(font).horizontalAdvance(
        QStringLiteral("Правила игры: В игре участвуют до 4-х человек. Ваш кредит: 2000 долларов. "
                       "Выберите ваше имя: Лошадь1 (3) «старт» Идея игры: команда «Ипподром», 22.12.2026"));
}

QFont makeFont(int pixelSize, bool bold, double scale) {
    // The game was laid out for MS Sans Serif, which is a little narrower than Liberation Sans:
    // at full width "Выберите ваше имя:" and "Введите ваше имя:" are a pixel wider than their labels.
    QFont font = faceAt(pixelSize, bold, kGameFontStretch);
    if (scale == 1) return font;
    // Scaled, the size is a whole pixel, so a text would be wider or narrower than the scaled text:
    // the letters are spaced to the scaled width, never above it, so that every caption breaks
    // into the lines it has unscaled.
    const qreal wanted = sampleWidth(font) * scale;
    font.setPixelSize(qMax(1, qRound(pixelSize * scale)));
    qreal spacing = 100 * wanted / sampleWidth(font);
    font.setLetterSpacing(QFont::PercentageSpacing, spacing);
    while (sampleWidth(font) > wanted && spacing > 50) {
        spacing -= 0.05;
        font.setLetterSpacing(QFont::PercentageSpacing, spacing);
    }
    return font;
}

}  // namespace

QFont gameFont(int pixelSize, bool bold, double scale) {
    static std::map<FontKey, QFont> madeFonts;
    const FontKey key{pixelSize, bold, scale};
    auto made = madeFonts.find(key);
    if (made == madeFonts.end()) made = madeFonts.emplace(key, makeFont(pixelSize, bold, scale)).first;
    return made->second;
}
