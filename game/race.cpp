// race.cpp: the start, the race table and the 200 ms tick that moves and animates the four runners.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"
#include "int16.h"

namespace game {

// 400 twips divided by the pace and rounded half to even: 400, 200, 133, 100, 80, 67, 57, 50, 44.
// None of these quotients ends in a half, so adding the rounded step to the whole position gives
// exactly the rounded single-precision sum; the table spares the tick a division per horse.
constexpr std::array<int16_t, 10> kStepTwipsByPace = {0, 400, 200, 133, 100, 80, 67, 57, 50, 44};

int16_t stepTwips(int16_t pace) { return kStepTwipsByPace.at(static_cast<size_t>(pace)); }

void Game::Run1_Click() {
    if (m_ended) return;
    m_window.setCaption(Control::Label1, 0, u"");
    m_window.enableHotSpot(Control::Stavka, false);
    m_window.enableHotSpot(Control::reg_i, false);
    Run();
}

// The 800 draws in their fixed order: the 200 steps of horse 1 first, then horse 2, and so on.
void drawPaces(Random& random, PaceTable& pace) {
    for (int h = 1; h <= kHorses; ++h)
        for (int s = 1; s <= kSteps; ++s) pace[h][s] = orOverflow(floor16(static_cast<double>(random.next()) * 9 + 1));
}

// Fills the whole table even during a race: positions and steps carry on, only the paces to come change.
void Game::Run() {
    drawPaces(m_random, m_state.pace);
    for (int h = 1; h <= kHorses; ++h) m_state.pace[h][kSteps] = kLastStepPace;
    m_window.switchTimer(true);
}

void Game::Timer1_Timer() {
    // A tick can only follow a filled table; one that arrives otherwise has nothing to move.
    if (m_ended || !m_state.raceRunning()) return;
    GameState& s = m_state;
    s.cur = add16(s.cur, 1);
    // Held in locals: the window call may not be assumed to leave the state alone, so the compiler
    // would otherwise read the cell and the position back after every runner.
    const int16_t cell = s.cur;
    for (int h = 1; h <= kHorses; ++h) {
        if (s.stepno[h] < kSteps) s.stepno[h] = add16(s.stepno[h], 1);
        const int16_t pos = add16(s.pos[h], stepTwips(s.pace[h][s.stepno[h]]));
        s.pos[h] = pos;
        m_window.placeRunner(h, pos, cell);
        if (pos >= kFinishMark) {
            // The lowest-numbered horse to reach the mark wins; those after it do not move on this tick.
            s.winner = static_cast<int16_t>(h);
            gameend();
            m_window.switchTimer(false);
            return;
        }
    }
    if (s.cur == kCells) s.cur = 0;
}

}  // namespace game
