// background.h: the 800 x 600 picture behind the window: toolbar, grandstand, scoreboard, track.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

class QPainter;
struct PictureWords;

// A painted toolbar button: its columns (inclusive).
struct ToolbarButton {
    int left;
    int right;
};

// Rows 3 to 34 of the toolbar; the hot spots of the window lie over these places.
inline constexpr int buttonTop = 3;
inline constexpr int buttonBottom = 34;
// From left to right: "i", registration, start, stakes, the minimise bar and the close cross.
inline constexpr std::array<ToolbarButton, 6> toolbarButtons{{
    {6, 38}, {70, 212}, {225, 491}, {506, 682}, {720, 752}, {761, 794},
}};

// The background with the toolbar lettered in `words`; every other pixel is the same in every
// language.
void drawBackground(QPainter &painter, const PictureWords &words);
