// fixture.h: a seeded game on a recording window, with the few steps most tests take.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/game.h"
#include "game_access.h"
#include "race_run.h"
#include "recorder.h"

class GameTest : public ::testing::Test {
protected:
    Recorder window;
    game::Game g{window, 12345};

    void SetUp() override { g.Form_Load(); }
    const game::GameState& st() const { return g.state(); }
    game::GameState& arrange() { return game::arrange(g); }

    static game::Text t(const char* utf8) { return game::fromUtf8(utf8); }

    void registerPlayers(std::initializer_list<const char*> names) {
        for (const char* n : names) g.reg_command2_Click(t(n));
    }
    // Chooses player n (1-based) in the name list and places a stake as typed.
    void stake(int player, const char* amountText, int horse) {
        g.st_combo1_Click(player - 1);
        g.st_command1_Click(t(amountText), horse);
    }
    // Gives horse `fast` pace 1 on every step and the others pace 9: it wins on tick 26.
    void fixWinner(int fast) {
        for (int h = 1; h <= game::kHorses; ++h)
            for (int s = 1; s <= game::kSteps; ++s) arrange().pace[h][s] = (h == fast) ? 1 : 9;
    }
    int tickUntilEnd() { return ::tickUntilEnd(g); }
    std::string caption(const std::string& control) const {
        std::string last;
        const std::string prefix = "caption " + control + " \"";
        for (const auto& l : window.lines)
            if (l.rfind(prefix, 0) == 0) last = l.substr(prefix.size(), l.size() - prefix.size() - 1);
        return last;
    }
    bool recorded(const std::string& line) const {
        for (const auto& l : window.lines)
            if (l == line) return true;
        return false;
    }
};
