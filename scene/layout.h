// layout.h: the scene's fixed places in twips: its size, the painted toolbar, the lanes, the track.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "game/state.h"

namespace scene {

inline constexpr int kTwipsPerPixel = 15;

struct TwipsRect {
    int left = 0, top = 0, width = 0, height = 0;

    constexpr int right() const { return left + width; }  // the first twip past the rectangle
    constexpr int bottom() const { return top + height; }
    constexpr bool contains(const TwipsRect& other) const {
        return other.left >= left && other.top >= top && other.right() <= right() && other.bottom() <= bottom();
    }
    constexpr bool intersects(const TwipsRect& other) const {
        return other.left < right() && left < other.right() && other.top < bottom() && top < other.bottom();
    }
    bool operator==(const TwipsRect&) const = default;
};

// The scene: the background picture and everything on it, 800 × 600 pixels unscaled.
inline constexpr TwipsRect kScene{0, 0, 12000, 9000};
// The window's client area in its normal (not maximised) state: 794 × 600 pixels.
inline constexpr TwipsRect kNormalClientArea{0, 0, 11910, 9000};

// The toolbar: a light band across the scene, rows 0 to 39, with a paler strip along its bottom.
inline constexpr TwipsRect kToolbar{0, 0, 12000, 600};

// The toolbar buttons painted on the background, left to right: "i", registration, start, stakes,
// the minimise bar and the close cross. Each lies inside its hot spot, a pixel clear of its edges,
// so that every pixel of it answers a click at every scale, the scaled picture's blending of its
// edge included: the "i" below its hot spot's top, the others as the hot spots leave them.
enum class ToolbarButton { Information, Registration, Start, Stakes, Minimise, Close };
inline constexpr std::array<TwipsRect, 6> kToolbarButtons{{
    {135, 135, 450, 390},   // columns 9 to 38, rows 9 to 34
    {1095, 45, 2010, 480},  // 73 to 206, rows 3 to 34
    {3375, 45, 3945, 435},  // 225 to 487, rows 3 to 31
    {7590, 45, 2595, 480},  // 506 to 678
    {10815, 45, 480, 480},  // 721 to 752
    {11415, 45, 480, 480},  // 761 to 792
}};
constexpr const TwipsRect& toolbarButton(ToolbarButton button) {
    return kToolbarButtons[static_cast<int>(button)];
}

// The track: one flat grey from row 236 to row 568, the whole width of the scene, between the two
// green strips: rows 214 to 235 above it, 569 to 599 below it (the winner line lies there).
inline constexpr TwipsRect kUpperGrass{0, 3210, 12000, 330};
inline constexpr TwipsRect kTrack{0, 3540, 12000, 4995};
inline constexpr TwipsRect kLowerGrass{0, 8535, 12000, 465};
static_assert(kUpperGrass.bottom() == kTrack.top && kTrack.bottom() == kLowerGrass.top &&
              kLowerGrass.bottom() == kScene.bottom());
// The scoreboard painted behind the credits panel.
inline constexpr TwipsRect kScoreboard{4455, 1110, 3255, 1305};

// Each runner's top, horse 1 (the top lane) to 4; the lanes are 72 pixels apart.
inline constexpr std::array<int, game::kHorses + 1> kLaneTop{0, 3720, 4800, 5880, 6960};
constexpr int laneTop(int horse) {
    return kLaneTop[static_cast<std::size_t>(horse)];
}

}  // namespace scene
