// palette.h: the colours and fixed places that the game's pictures share.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>

#include "scene/colours.h"
#include "scene/layout.h"

namespace Palette {

// A place of the scene in the background's pixels; the scene's places are whole pixels.
constexpr QRect pixels(const scene::TwipsRect &place)
{
    constexpr int t = scene::kTwipsPerPixel;
    return QRect(place.left / t, place.top / t, place.width / t, place.height / t);
}

// A colour of the scene's, which the window and the tests read from the same place.
constexpr QRgb rgb(const scene::Rgb &c)
{
    return qRgba(c.red, c.green, c.blue, c.alpha);
}

// The track and every runner cell share this grey (see scene/colours.h).
inline constexpr QRgb trackGrey = rgb(scene::kTrackGrey);

inline QColor track() { return QColor::fromRgb(trackGrey); }

// The whole background, and its toolbar band at the top.
inline constexpr QRect sceneRect = pixels(scene::kScene);
inline constexpr QRect toolbarRect = pixels(scene::kToolbar);

// Rows 236 to 568 of the background: the track, one flat grey with no marking.
inline constexpr QRect trackRect = pixels(scene::kTrack);
// The grass strips above and below it.
inline constexpr QRect upperGrassRect = pixels(scene::kUpperGrass);
inline constexpr QRect lowerGrassRect = pixels(scene::kLowerGrass);

// The scoreboard behind the credits panel.
inline QColor scoreboard() { return QColor::fromRgb(rgb(scene::kScoreboardPurple)); }
inline constexpr QRect scoreboardRect = pixels(scene::kScoreboard);

// The ground of the web and e-mail address pictures, a little off the information panel's blue.
inline QColor addressGround() { return QColor::fromRgb(rgb(scene::kAddressGround)); }
inline QColor panelBlue() { return QColor::fromRgb(rgb(scene::rgbOf(scene::Colour::MediumBlue))); }

// The jockeys' shirts, horse 1 to 4; the icon's rider wears the red one.
inline QColor shirt(int horse)
{
    return QColor::fromRgb(rgb(scene::kShirts[static_cast<std::size_t>(horse)]));
}

} // namespace Palette
