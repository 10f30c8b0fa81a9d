// game_fonts.h: the game's text faces, at pixel sizes so that the layout does not follow the screen's DPI.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// "MS Sans Serif" where a system has it, otherwise Liberation Sans, which has its metrics.
// Sizes are pixels at 96 dpi: 8 pt is 11 px, 9.75 pt is 13 px, 13.5 pt is 18 px. A scaled scene
// draws its text at the scaled size, rounded to a whole pixel.
QFont gameFont(int pixelSize, bool bold = false, double scale = 1);

constexpr int kDefaultFontPixels = 11;  // the window's default 8 pt
constexpr int kRulesFontPixels = 13;    // Label4, 9.75 pt
constexpr int kWinnerFontPixels = 18;   // Label1, 13.5 pt bold
constexpr int kGameFontStretch = 95;    // per cent of the face's normal width
