// twips.h: the one conversion from the game's twips to screen pixels (15 twips a pixel).
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

constexpr int kTwipsPerPixel = 15;

// Rounded to the nearest pixel; the game's places are never negative.
constexpr int pixelsFromTwips(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

constexpr QRect rectFromTwips(int left, int top, int width, int height) {
    return QRect(pixelsFromTwips(left), pixelsFromTwips(top), pixelsFromTwips(width), pixelsFromTwips(height));
}
