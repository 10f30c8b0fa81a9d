// icon.h: the window's icon, the horse with a rider in a red shirt on a transparent ground.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPainter;

// Draws the icon into a square of `side` logical pixels.
void drawIcon(QPainter &painter, int side);
