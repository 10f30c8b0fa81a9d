// runner.h: the galloping horse with its jockey, for the runner cells and the icon.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

class QPainter;

// The five cells of a runner: 1 standing, 2 stride opening, 3 full stretch, 4 gathering,
// 5 gathered. The race shows them in the order 1, 2, 3, 4, 5, 1, ... so that they read as a gallop.
inline constexpr int poseCount = 5;

// Draws the horse in pose 1 to 5, facing right, in the coordinates of a cell (about 80 x 64, each
// cell a few pixels off that, as the picture list sizes it); the jockey wears `shirt` and the
// saddle cloth carries `number` (0 for none).
void drawHorse(QPainter &painter, int pose, const QColor &shirt, int number);
