// window_ops.h: the few things the rules ask of the window; the window implements them, tests record them.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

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

std::string_view controlName(Control c);

class WindowOps {
public:
    virtual ~WindowOps() = default;
    virtual void setCaption(Control label, int index, TextView text) = 0;  // Label1, Label2(i), Label3(i), st_label2
    virtual void setEnabled(Control hotSpot, bool enabled) = 0;           // Stavka, reg_i
    virtual void setVisible(Control panel, bool visible) = 0;             // Frame1, reg_frame, st_frame
    virtual void moveRunner(int horse, int leftTwips) = 0;                // horseN(0), top and size unchanged
    virtual void showCell(int horse, int cell) = 0;                       // horseN(0) takes the picture of horseN(cell)
    virtual void setTimer(bool on) = 0;                                   // Timer1
    virtual void addItem(Control list, TextView text) = 0;               // st_combo1, appended at the end
    virtual void clearText(Control field) = 0;                            // st_text1, st_combo1's text field
    virtual void setFocus(Control field) = 0;                             // reg_text1
    virtual void minimize() = 0;                                          // Form1
    virtual void endProgram() = 0;                                        // at once; no handler runs after it
};

}  // namespace game
