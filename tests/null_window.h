// null_window.h: a window that shows nothing, for simulations and soaks that only watch the state.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/window_ops.h"

class NullWindow : public game::WindowOps {
public:
    bool timerOn = false;
    void setCaption(game::Control, int, game::TextView) override {}
    void setEnabled(game::Control, bool) override {}
    void setVisible(game::Control, bool) override {}
    void moveRunner(int, int) override {}
    void showCell(int, int) override {}
    void setTimer(bool on) override { timerOn = on; }
    void addItem(game::Control, game::TextView) override {}
    void clearText(game::Control) override {}
    void setFocus(game::Control) override {}
    void minimize() override {}
    void endProgram() override {}
};
