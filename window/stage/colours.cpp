// colours.cpp: the scene's named colours as the window paints them.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "colours.h"

QColor colourValue(scene::Colour colour) {
    using enum scene::Colour;
    switch (colour) {
    case Black: return QColor(0, 0, 0);
    case LightGrey: return QColor(224, 224, 224);
    case DarkGrey: return QColor(64, 64, 64);
    case MediumBlue: return QColor(97, 101, 247);
    case CoralRed: return QColor(213, 103, 91);
    case RoyalBlue: return QColor(70, 105, 227);
    case WindowText: return QColor(0, 0, 0);  // the standard scheme's window text
    case Default: break;
    }
    return QColor();
}
