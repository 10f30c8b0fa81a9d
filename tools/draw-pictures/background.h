// background.h: the 800 x 600 picture behind the window: toolbar, grandstand, scoreboard, track.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPainter;
struct PictureWords;

// The background with the toolbar lettered in `words`; every other pixel is the same in every
// language.
void drawBackground(QPainter &painter, const PictureWords &words);
