// layout_length.h: a length of a fixed layout, kept in whole units of which a pixel holds a fixed number.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The widgets know the length, not the layout: the scene's twips come in as units.
struct LayoutLength {
    int units = 0;
    int unitsPerPixel = 1;

    // Its pixels at a factor, rounded to the nearest; a layout's lengths are never negative.
    constexpr int inPixels(double factor = 1) const { return static_cast<int>(units * factor / unitsPerPixel + 0.5); }
    bool operator==(const LayoutLength&) const = default;
};
