// race.cpp: the start, the race table and the 200 ms tick that moves and animates the four runners.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "game.h"
#include "int16.h"

namespace game {

namespace {

// The step table by the pace's low four bits, for the tick: the race table holds only the paces
// drawn (1..9) and 7, so no range check is needed on every step, and a pace outside 1..9 (only a
// test can put one there) steps nowhere instead of reading outside the table.
constexpr auto kStepTwipsByLowBits = [] {
    std::array<int16_t, 16> steps{};
    for (size_t pace = 0; pace < kStepTwipsByPace.size(); ++pace) steps[pace] = kStepTwipsByPace[pace];
    return steps;
}();

// A sum of a position and a step is never below the position, so one beyond 16 bits is beyond the
// finish mark too, where the tick checks it.
static_assert(*std::min_element(kStepTwipsByPace.begin(), kStepTwipsByPace.end()) >= 0);
static_assert(kFinishMark <= kInt16Max);

}  // namespace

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
    // The lowest-numbered horse to reach the mark wins; those after it do not move on this tick.
    // The window is told once, after the moves: nothing in between reads the state back.
    size_t moved = 0;
    bool won = false;
#pragma GCC unroll 4
    for (size_t h = 1; h <= kHorses; ++h) {
        moved = h;
        if (s.stepno[h] < kSteps) ++s.stepno[h];
        const int16_t pace = s.pace[h][static_cast<size_t>(s.stepno[h])];
        const int pos = s.pos[h] + kStepTwipsByLowBits[static_cast<size_t>(pace) & 15];
        if (pos >= kFinishMark) {
            s.pos[h] = checked16(pos);
            won = true;
            break;
        }
        s.pos[h] = static_cast<int16_t>(pos);
    }
    m_window.placeRunners(s.pos, static_cast<int>(moved), s.cur);
    if (won) {
        s.winner = static_cast<int16_t>(moved);
        gameend();
        m_window.switchTimer(false);
        return;
    }
    if (s.cur == kCells) s.cur = 0;
}

}  // namespace game
