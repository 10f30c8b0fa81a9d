// palette.h: the colours and fixed places that the game's pictures share.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>

#include "scene/layout.h"

namespace Palette {

// A place of the scene in the background's pixels; the scene's places are whole pixels.
constexpr QRect pixels(const scene::TwipsRect &place)
{
    constexpr int t = scene::kTwipsPerPixel;
    return QRect(place.left / t, place.top / t, place.width / t, place.height / t);
}

// The track and every runner cell share this grey: a runner's rectangle vanishes on the track
// only because the two are the very same value, so nothing else may ever be painted in it.
inline constexpr QRgb trackGrey = 0xffa0a0a0; // 160, 160, 160

inline QColor track() { return QColor::fromRgb(trackGrey); }

// Rows 236 to 568 of the background: the track, one flat grey with no marking.
inline constexpr QRect trackRect = pixels(scene::kTrack);

// The scoreboard behind the credits panel.
inline QColor scoreboard() { return QColor(20, 6, 21); }
inline constexpr QRect scoreboardRect = pixels(scene::kScoreboard);

// The ground of the web and e-mail address pictures: a little off the information panel's blue
// (97, 101, 247), so that each shows as a faint rectangle on the panel.
inline QColor addressGround() { return QColor(94, 100, 254); }
inline QColor panelBlue() { return QColor(97, 101, 247); }

// The jockeys' shirts, horse 1 to 4; the icon's rider wears the red one.
inline QColor shirt(int horse)
{
    switch (horse) {
    case 1: return QColor(36, 84, 224);
    case 2: return QColor(24, 156, 58);
    case 3: return QColor(250, 212, 24);
    default: return QColor(222, 34, 34);
    }
}

} // namespace Palette
