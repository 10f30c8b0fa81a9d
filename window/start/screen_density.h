// screen_density.h: how the window follows the screen's density; set before the application exists.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Rounds a density the desktop gives as a fraction (120 or 144 dpi: 1.25, 1.5) to a whole ratio,
// so the pictures are shown at 1 or 2 device pixels a pixel and the runners' edges meet the track
// on whole device pixels. QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS are applied as given
// whatever this says; the window paints seam-free at their fractions too.
void chooseScaleFactorRounding();
