// game.cpp: creating the game and the window's load handler.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"

namespace game {

Game::Game(WindowOps& window, std::optional<uint64_t> seed) : m_window(window), m_seed(seed) {}

void Game::Form_Load() {
    if (m_seed) m_random.seed(*m_seed);
    else m_random.seedFromClock();
    for (int h = 1; h <= kHorses; ++h) m_state.pos[h] = kStartPos;
}

}  // namespace game
