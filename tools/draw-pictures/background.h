// background.h: the 800 x 600 picture behind the window: toolbar, grandstand, scoreboard, track.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

class QPainter;

// A painted toolbar button: its columns (inclusive) and what its label shows.
struct ToolbarButton {
    int left;
    int right;
    QString label; // empty for the minimise bar and the close cross
};

// Rows 3 to 34 of the toolbar; the hot spots of the window lie over these places.
inline constexpr int buttonTop = 3;
inline constexpr int buttonBottom = 34;
extern const std::array<ToolbarButton, 6> toolbarButtons;

void drawBackground(QPainter &painter);
