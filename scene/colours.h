// colours.h: every colour of the scene, its own whatever the desktop's palette, style or theme.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "game/state.h"

namespace scene {

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 255;
    bool operator==(const Rgb&) const = default;
};

// The colours of the window, named as the game's designer named them.
enum class Colour { Default, Black, LightGrey, DarkGrey, MediumBlue, CoralRed, RoyalBlue, WindowText };

// Colour::Default is a control's standard colour, which fieldColour gives by role.
constexpr Rgb rgbOf(Colour colour) {
    switch (colour) {
    case Colour::LightGrey: return {224, 224, 224};
    case Colour::DarkGrey: return {64, 64, 64};
    case Colour::MediumBlue: return {97, 101, 247};
    case Colour::CoralRed: return {213, 103, 91};
    case Colour::RoyalBlue: return {70, 105, 227};
    case Colour::Black:
    case Colour::WindowText:  // the standard scheme's window text
    case Colour::Default: break;
    }
    return {0, 0, 0};
}

// Around the background picture, where the window is larger than the scene.
inline constexpr Rgb kBeyondTheScene{0, 0, 0};
// The track and every runner cell share this grey: a runner's rectangle vanishes on the track only
// because the two are the very same value, so nothing else may ever be painted in it.
inline constexpr Rgb kTrackGrey{160, 160, 160};
// The very dark purple scoreboard behind the credits panel.
inline constexpr Rgb kScoreboardPurple{20, 6, 21};
// The ground of the web and e-mail address pictures: a little off the information panel's blue,
// so that each shows as a faint rectangle on the panel.
inline constexpr Rgb kAddressGround{94, 100, 254};
// The keyboard focus's frame, amber: clear on the light fields and on the dark panels.
inline constexpr Rgb kFocusMark{255, 214, 10};

// The jockeys' shirts, horse 1 to 4; the icon's rider wears the red one.
inline constexpr std::array<Rgb, game::kHorses + 1> kShirts{{
    {},
    {36, 84, 224},
    {24, 156, 58},
    {250, 212, 24},
    {222, 34, 34},
}};

// The standard controls (the buttons, the text boxes, the name list and its open list, the option
// marks, the drop-down arrow, the tooltips) in the colours they have on the light desktop the
// scene was made on: Qt's Fusion style with its standard palette. A dark or high-contrast desktop
// changes none of them, or typed names would be white on the light grey fields.
enum class FieldRole {
    WindowText, Button, Light, Midlight, Dark, Mid, Text, BrightText, ButtonText, Base, Window, Shadow,
    Highlight, HighlightedText, Link, LinkVisited, AlternateBase, ToolTipBase, ToolTipText, PlaceholderText,
};
inline constexpr int kFieldRoles = 20;

struct FieldColour {
    FieldRole role;
    Rgb enabled;   // active and inactive alike
    Rgb disabled;
};

// clang-format off
inline constexpr std::array<FieldColour, kFieldRoles> kFieldColours{{
    {FieldRole::WindowText,      {0, 0, 0},           {190, 190, 190}},
    {FieldRole::Button,          {239, 239, 239},     {239, 239, 239}},
    {FieldRole::Light,           {255, 255, 255},     {255, 255, 255}},
    {FieldRole::Midlight,        {202, 202, 202},     {202, 202, 202}},
    {FieldRole::Dark,            {159, 159, 159},     {190, 190, 190}},
    {FieldRole::Mid,             {184, 184, 184},     {184, 184, 184}},
    {FieldRole::Text,            {0, 0, 0},           {190, 190, 190}},
    {FieldRole::BrightText,      {255, 255, 255},     {255, 255, 255}},
    {FieldRole::ButtonText,      {0, 0, 0},           {190, 190, 190}},
    {FieldRole::Base,            {255, 255, 255},     {239, 239, 239}},
    {FieldRole::Window,          {239, 239, 239},     {239, 239, 239}},
    {FieldRole::Shadow,          {118, 118, 118},     {177, 177, 177}},
    {FieldRole::Highlight,       {48, 140, 198},      {145, 145, 145}},
    {FieldRole::HighlightedText, {255, 255, 255},     {255, 255, 255}},
    {FieldRole::Link,            {0, 0, 255},         {0, 0, 255}},
    {FieldRole::LinkVisited,     {255, 0, 255},       {255, 0, 255}},
    {FieldRole::AlternateBase,   {247, 247, 247},     {247, 247, 247}},
    {FieldRole::ToolTipBase,     {255, 255, 220},     {255, 255, 220}},
    {FieldRole::ToolTipText,     {0, 0, 0},           {0, 0, 0}},
    {FieldRole::PlaceholderText, {0, 0, 0, 128},      {0, 0, 0, 128}},
}};
// clang-format on

constexpr const FieldColour& fieldColour(FieldRole role) {
    return kFieldColours[static_cast<std::size_t>(role)];
}

// Every role once, in the order of the enumeration, so that fieldColour finds each by its value.
static_assert([] {
    for (std::size_t i = 0; i < kFieldColours.size(); ++i)
        if (static_cast<std::size_t>(kFieldColours[i].role) != i) return false;
    return true;
}());

}  // namespace scene
