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
// the minimise bar and the close cross; their hot spots lie over them.
enum class ToolbarButton { Information, Registration, Start, Stakes, Minimise, Close };
inline constexpr std::array<TwipsRect, 6> kToolbarButtons{{
    {90, 45, 495, 480},     // columns 6 to 38, rows 3 to 34
    {1050, 45, 2145, 480},  // 70 to 212
    {3375, 45, 4005, 480},  // 225 to 491
    {7590, 45, 2655, 480},  // 506 to 682
    {10800, 45, 495, 480},  // 720 to 752
    {11415, 45, 510, 480},  // 761 to 794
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
