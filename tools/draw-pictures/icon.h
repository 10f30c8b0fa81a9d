// icon.h: the window's icon, the horse with a rider in a red shirt on a transparent ground.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

class QPainter;

// Draws the icon into a square of `side` logical pixels.
void drawIcon(QPainter &painter, int side);

// The same drawing as an SVG document on a square of scalableIconSide units, for desktops that
// scale the icon to any size.
inline constexpr int scalableIconSide = 256;
QByteArray scalableIcon();
