// control_table.h: every control of the scene as one row of settings, keyed by its identifier.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <span>

#include "colours.h"
#include "controls.h"
#include "layout.h"

namespace scene {

enum class ControlKind { Frame, Label, Image, HotSpot, CommandButton, TextBox, ComboBox, OptionButton };

enum class TextFont { Default, Rules, Winner };

// The event by which a control raises its handler: a panel's or a button's click, a hot spot's
// click (pressed and released on it) or mouse-up (released wherever it went), the name list's pick.
enum class Event { None, Click, MouseUp, Picked };

struct ControlRow {
    Id id;
    ControlKind kind;
    std::optional<Id> container = std::nullopt;  // none: the window itself
    TwipsRect place = {};                        // relative to the container; a picture's size is its picture's
    const char* text = "";  // caption or text, the key of its translation; a frame's is set into its border
    const char* toolTip = "";
    const char* picture = "";  // embedded picture name, for Image
    Colour foreground = Colour::Default;
    Colour background = Colour::Default;
    bool opaque = false;      // labels: paints its background colour
    bool alignRight = false;  // labels
    TextFont font = TextFont::Default;
    bool visible = true;
    int tabIndex = -1;          // keyboard order; -1 for controls that have none
    Event event = Event::None;  // a hot spot's event raises its command
};

// The hot spot over each painted toolbar button, in the order of ToolbarButton.
inline constexpr std::array<Id, kToolbarButtons.size()> kToolbarHotSpots{Id::i_inf_0,  Id::reg_i_0,    Id::Run1,
                                                                          Id::Stavka_0, Id::Minimize_0, Id::i_close_0};
constexpr Id hotSpotOver(ToolbarButton button) { return kToolbarHotSpots[static_cast<std::size_t>(button)]; }

// The 66 controls; the timer, which the player never sees, is the window's own. Where two controls
// of one container overlap, the one earlier here lies in front.
std::span<const ControlRow> controlTable();

// The row of a control.
const ControlRow& row(Id id);

// Where a control lies in the scene: its place with its containers' places added.
TwipsRect sceneRect(Id id);

// Frames, buttons, text boxes, lists and option buttons are windows of their own in the game's
// toolkit and so always lie in front of the pictures, labels and hot spots of their container.
constexpr bool isWindowedControl(ControlKind kind) {
    switch (kind) {
    case ControlKind::Frame:
    case ControlKind::CommandButton:
    case ControlKind::TextBox:
    case ControlKind::ComboBox:
    case ControlKind::OptionButton: return true;
    case ControlKind::Label:
    case ControlKind::Image:
    case ControlKind::HotSpot: return false;
    }
    return false;
}

}  // namespace scene
