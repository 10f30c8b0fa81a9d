// settlement.cpp: the end of a race: payouts, the winner line, and everything put back for the next race.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"
#include "int16.h"

namespace game {

void Game::gameend() {
    GameState& s = m_state;
    m_window.enableHotSpot(Control::Stavka, true);
    calc();
    m_window.announceWinner(s.winner);
    for (int n = 1; n <= kHorses; ++n) {
        s.stepno[n] = 0;
        m_window.placeRunner(n, kStartPos, kKeepCell);
        s.pos[n] = kStartPos;
        if (n <= s.nplayers) {
            m_nameCaptions[n - 1] = s.players[n].name;
            m_window.setCaption(Control::Label2, n - 1, s.players[n].name);
        }
    }
    s.pace = {};
    for (auto& p : s.players) p.stake.fill(0);
    s.cur = 0;
}

void Game::calc() {
    GameState& s = m_state;
    for (int n = 1; n <= s.nplayers; ++n) {
        Player& p = s.players[n];
        for (int h = 1; h <= kHorses; ++h)
            if (p.stake[h] != 0 && h == s.winner) p.credit = add16(mul16(p.stake[h], kPayoutFactor), p.credit);
        showCreditsLine(n);
    }
}

// The bare name and the credit of player n; the stake marks go with every settlement.
void Game::showCreditsLine(int n) {
    const Player& p = m_state.players[n];
    m_nameCaptions[n - 1] = p.name;
    m_window.setCaption(Control::Label2, n - 1, p.name);
    m_window.setCaption(Control::Label3, n - 1, decimalText(p.credit));
}

}  // namespace game
