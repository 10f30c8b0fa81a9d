// twips.h: the one conversion from the game's twips to screen pixels (15 twips a pixel, times the scene's factor).
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

#include "layout_length.h"
#include "scene/layout.h"

using scene::kTwipsPerPixel;

// A length in twips as the widgets take it.
constexpr LayoutLength twipsLength(int twips) {
    return {twips, kTwipsPerPixel};
}
// Rounded to the nearest pixel; the game's places are never negative. At a factor of 1 a twip
// count never falls half-way between two pixels (15 is odd), so the layout is the unscaled one.
constexpr int pixelsFromTwips(int twips, double factor = 1) {
    return twipsLength(twips).inPixels(factor);
}

constexpr QRect rectFromTwips(int left, int top, int width, int height, double factor = 1) {
    return QRect(pixelsFromTwips(left, factor), pixelsFromTwips(top, factor), pixelsFromTwips(width, factor),
                 pixelsFromTwips(height, factor));
}

constexpr QRect rectFromTwips(const scene::TwipsRect& place, double factor = 1) {
    return rectFromTwips(place.left, place.top, place.width, place.height, factor);
}
