// race_watch.cpp: the runners' order tick by tick and the calls it makes due.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "race_watch.h"

#include <algorithm>

void RaceWatch::start() {
    *this = RaceWatch();
    m_left.fill(game::kStartPos);
    m_running = true;
    m_everStarted = true;
}

// Level runners keep the order they had: a horse is never said to pass one it only drew level with.
void RaceWatch::reorder() {
    std::stable_sort(m_order.begin(), m_order.end(), [this](int a, int b) { return m_left[size_t(a)] > m_left[size_t(b)]; });
}

std::optional<RaceCall> RaceWatch::tick(const std::array<int16_t, game::kHorses + 1>& leftTwips, int count, bool quiet) {
    if (!m_running) return std::nullopt;
    ++m_tick;
    const int leaderBefore = m_order[0];
    for (int h = 1; h <= count && h <= game::kHorses; ++h) m_left[size_t(h)] = leftTwips[size_t(h)];
    reorder();
    if (m_order[0] != leaderBefore) m_leaderSince = m_tick;
    // Nothing is called on the tick a horse reaches the mark: the result comes at once.
    const bool atTheMark = m_left[size_t(m_order[0])] >= game::kFinishMark;
    if (!quiet || atTheMark) return std::nullopt;
    const int sinceCall = m_tick - m_lastCallTick;
    // The half of the track is told once, a moment after any other call.
    if (!m_halfwayCalled && m_left[size_t(m_order[0])] >= kHalfwayTwips && sinceCall >= kTicksBetweenCalls / 2) {
        m_halfwayCalled = true;
        m_lastCallTick = m_tick;
        m_calledLeader = m_order[0];
        return RaceCall{RaceCall::Kind::Halfway, m_order};
    }
    const bool newLeader = m_order[0] != m_calledLeader && m_tick - m_leaderSince >= kTicksLeadHeld;
    if (newLeader && sinceCall >= kTicksBetweenCalls && m_leaderCalls < kLeaderCallsPerRace) {
        ++m_leaderCalls;
        m_lastCallTick = m_tick;
        m_calledLeader = m_order[0];
        return RaceCall{RaceCall::Kind::Leader, m_order};
    }
    return std::nullopt;
}

void RaceWatch::finish(int winner) {
    if (!m_running) return;
    m_running = false;
    m_winner = winner;
    auto at = std::find(m_order.begin(), m_order.end(), winner);
    if (at != m_order.end()) std::rotate(m_order.begin(), at, at + 1);
}

int RaceWatch::placeOf(int horse) const {
    if (!m_everStarted) return 0;
    return int(std::find(m_order.begin(), m_order.end(), horse) - m_order.begin()) + 1;
}
