// race.cpp: the start, the race table and the 200 ms tick that moves and animates the four runners.
#include "game.h"
#include "int16.h"

namespace game {

void Game::Run1_Click() {
    if (m_ended) return;
    m_window.setCaption(Control::Label1, 0, u"");
    m_window.setEnabled(Control::Stavka, false);
    m_window.setEnabled(Control::reg_i, false);
    Run();
}

// Fills the whole table even during a race: positions and steps carry on, only the paces to come change.
void Game::Run() {
    for (int h = 1; h <= kHorses; ++h)
        for (int s = 1; s <= kSteps; ++s)
            m_state.pace[h][s] = orOverflow(floor16(static_cast<double>(m_random.next()) * 9 + 1));
    for (int h = 1; h <= kHorses; ++h) m_state.pace[h][kSteps] = kLastStepPace;
    m_window.setTimer(true);
}

void Game::Timer1_Timer() {
    // A tick can only follow a filled table; one that arrives otherwise has nothing to move.
    if (m_ended || !m_state.raceRunning()) return;
    GameState& s = m_state;
    s.cur = add16(s.cur, 1);
    for (int h = 1; h <= kHorses; ++h) {
        if (s.stepno[h] < kSteps) s.stepno[h] = add16(s.stepno[h], 1);
        const float p = s.pace[h][s.stepno[h]];
        s.pos[h] = orOverflow(roundHalfEven16(400.0f / p + static_cast<float>(s.pos[h])));
        m_window.moveRunner(h, s.pos[h]);
        m_window.showCell(h, s.cur);
        if (s.pos[h] >= kFinishMark) {
            // The lowest-numbered horse to reach the mark wins; those after it do not move on this tick.
            s.winner = static_cast<int16_t>(h);
            gameend();
            m_window.setTimer(false);
            return;
        }
    }
    if (s.cur == kCells) s.cur = 0;
}

}  // namespace game
