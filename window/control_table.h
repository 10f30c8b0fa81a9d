// control_table.h: every control of Form1 as one row of settings, in the order the window creates them.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

#include <span>

class Form1;

enum class ControlKind { Frame, Label, Image, HotSpot, CommandButton, TextBox, ComboBox, OptionButton };

// The colours of the window, named as the game's designer named them.
enum class Colour { Default, Black, LightGrey, DarkGrey, MediumBlue, CoralRed, RoyalBlue, WindowText };

enum class TextFont { Default, Rules, Winner };

struct ControlRow {
    const char* name;             // objectName, exactly as the game names it: "Label2(0)", "Run1"
    ControlKind kind;
    const char* container;        // nullptr: the window itself
    int left, top, width, height; // twips, relative to the container
    const char* text = "";        // caption or text; for a frame the caption set into its border
    const char* toolTip = "";
    const char* picture = "";     // embedded picture name, for Image
    Colour foreground = Colour::Default;
    Colour background = Colour::Default;
    bool opaque = false;          // labels: paints its background colour
    bool alignRight = false;      // labels
    TextFont font = TextFont::Default;
    bool visible = true;
    int tabIndex = -1;            // keyboard order; -1 for controls that have none
    // The event of a panel, a button or the name list: Click. A hot spot's event is its command's.
    void (Form1::*handler)() = nullptr;
};

// The 66 controls; the timer, which the player never sees, is the window's own. Where two controls of one container overlap, the one earlier here lies in front.
std::span<const ControlRow> controlTable();

QColor colourValue(Colour colour);

// Frames, buttons, text boxes, lists and option buttons are windows of their own in the game's
// toolkit and so always lie in front of the pictures, labels and hot spots of their container.
bool isWindowedControl(ControlKind kind);
