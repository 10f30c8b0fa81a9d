// null_window.h: a window that shows nothing, for simulations and soaks that only watch the state.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/window_ops.h"

class NullWindow : public game::WindowOps {
public:
    bool timerOn = false;
    void setCaption(game::Control, int, game::TextView) override {}
    void announceWinner(int) override {}
    void showCredit(int) override {}
    void enableHotSpot(game::Control, bool) override {}
    void showPanel(game::Control, bool) override {}
    void placeRunner(int, int, int) override {}
    void placeRunners(const std::array<int16_t, game::kHorses + 1>&, int, int) override {}
    void switchTimer(bool on) override { timerOn = on; }
    void appendName(game::Control, game::TextView) override {}
    void clearField(game::Control) override {}
    void focusField(game::Control) override {}
    void minimizeWindow() override {}
    void endProgram() override {}
};
