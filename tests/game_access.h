// game_access.h: a test arranges a position directly (a race table, a credit), which the game never needs.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/game.h"

namespace game {

struct GameTestAccess {
    static GameState& state(Game& game) { return game.m_state; }
};

// The game's state, to be written as a test arranges it.
inline GameState& arrange(Game& game) { return GameTestAccess::state(game); }

}  // namespace game
