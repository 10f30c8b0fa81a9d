// commands.cpp: the toolbar commands that act on the window: information panel, minimise, exit.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"

namespace game {

void Game::i_inf_Click() {
    if (m_ended) return;
    m_window.showPanel(Control::Frame1, true);
}

void Game::Frame1_Click() {
    if (m_ended) return;
    m_window.showPanel(Control::Frame1, false);
}

void Game::Minimize_Click() {
    if (m_ended) return;
    m_window.minimizeWindow();
}

// Ends the game at once, mid-race too: nothing is saved and no handler runs after this.
void Game::i_close_MouseUp() {
    if (m_ended) return;
    m_ended = true;
    m_window.endProgram();
}

}  // namespace game
