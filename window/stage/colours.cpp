// colours.cpp: the scene's colours as the window paints them, and its controls' whole palette.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "colours.h"

QColor qColor(scene::Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue, rgb.alpha);
}

QColor colourValue(scene::Colour colour) {
    if (colour == scene::Colour::Default) return QColor();
    return qColor(scene::rgbOf(colour));
}

namespace {

QPalette::ColorRole qRole(scene::FieldRole role) {
    using enum scene::FieldRole;
    switch (role) {
    case WindowText: return QPalette::WindowText;
    case Button: return QPalette::Button;
    case Light: return QPalette::Light;
    case Midlight: return QPalette::Midlight;
    case Dark: return QPalette::Dark;
    case Mid: return QPalette::Mid;
    case Text: return QPalette::Text;
    case BrightText: return QPalette::BrightText;
    case ButtonText: return QPalette::ButtonText;
    case Base: return QPalette::Base;
    case Window: return QPalette::Window;
    case Shadow: return QPalette::Shadow;
    case Highlight: return QPalette::Highlight;
    case HighlightedText: return QPalette::HighlightedText;
    case Link: return QPalette::Link;
    case LinkVisited: return QPalette::LinkVisited;
    case AlternateBase: return QPalette::AlternateBase;
    case ToolTipBase: return QPalette::ToolTipBase;
    case ToolTipText: return QPalette::ToolTipText;
    case PlaceholderText: return QPalette::PlaceholderText;
    }
    return QPalette::NoRole;
}

}  // namespace

QPalette scenePalette() {
    // Qt's roles up to PlaceholderText, but for NoRole, each with its colour in the scene.
    static_assert(scene::kFieldRoles == int(QPalette::PlaceholderText), "a role of Qt's without its colour");
    QPalette palette;
    for (const scene::FieldColour& field : scene::kFieldColours) {
        const QPalette::ColorRole role = qRole(field.role);
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, role, qColor(field.enabled));
        palette.setColor(QPalette::Disabled, role, qColor(field.disabled));
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // The accent (Qt 6.6 on) is the selection's colour, as in Fusion's own palette.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Accent, palette.color(group, QPalette::Highlight));
#endif
    return palette;
}
