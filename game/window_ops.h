// window_ops.h: the few things the rules ask of the window; the window implements them, tests record them.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "state.h"
#include "text.h"

namespace game {

// The controls the rules act on, named as the window names them. Arrays take an index beside the name.
enum class Control {
    Label1,     // the winner line
    Label2,     // names on the credits panel, elements 0..3
    Label3,     // credits on the credits panel, elements 0..3
    st_label2,  // the credit line of the stakes panel
    Stavka,     // the stakes hot spot, element 0
    reg_i,      // the registration hot spot, element 0
    Frame1,     // the information panel
    reg_frame,  // the registration panel
    st_frame,   // the stakes panel
    reg_text1,  // the name box
    st_text1,   // the amount box
    st_combo1,  // the name list
};

// The control's name as the window and the traces write it ("st_combo1"); arrays without their index.
std::string_view controlName(Control c);

// The cell that placeRunner is given when the runner keeps the picture it shows.
constexpr int kKeepCell = 0;

// The rules say what happened; the window words it. Texts that reach the window here are data
// (names with their stake marks, numbers, the empty text), never sentences.
class WindowOps {
public:
    virtual ~WindowOps() = default;
    // Label2(i) and Label3(i); Label1 and st_label2 only to clear them (the empty text).
    virtual void setCaption(Control label, int index, TextView text) = 0;
    virtual void announceWinner(int horse) = 0;                           // Label1: horse 1..4 has won
    virtual void showCredit(int credit) = 0;                              // st_label2: the chosen player's credit
    virtual void enableHotSpot(Control hotSpot, bool enabled) = 0;        // Stavka, reg_i
    virtual void showPanel(Control panel, bool visible) = 0;              // Frame1, reg_frame, st_frame
    // horseN(0): the left edge to the given twips (top unchanged) and, for a cell 1..5, the picture of
    // horseN(cell) at its natural size; kKeepCell keeps the picture it has.
    virtual void placeRunner(int horse, int leftTwips, int cell) = 0;
    // A tick's runners at once: horses 1..count (fewer than four when the last of them has won),
    // horse h to leftTwips[h], each showing `cell`. By default each is placed in turn.
    virtual void placeRunners(const std::array<int16_t, kHorses + 1>& leftTwips, int count, int cell);
    virtual void switchTimer(bool on) = 0;                                // Timer1
    virtual void appendName(Control list, TextView name) = 0;            // st_combo1, at the end
    virtual void clearField(Control field) = 0;                           // st_text1, st_combo1's text field
    virtual void focusField(Control field) = 0;                           // reg_text1
    virtual void minimizeWindow() = 0;                                    // Form1
    virtual void endProgram() = 0;                                        // at once; no handler runs after it
};

}  // namespace game
