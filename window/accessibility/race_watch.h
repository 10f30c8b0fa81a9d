// race_watch.h: a race caller's eye on the track: the order of the runners, who leads, and when a call is due.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/state.h"

// Horse numbers from the one in front to the last.
using RaceOrder = std::array<int, game::kHorses>;

struct RaceCall {
    enum class Kind { Leader, Halfway };
    Kind kind;
    RaceOrder order;  // for a leader call its first horse is the one called
    bool operator==(const RaceCall&) const = default;
};

// Follows a race from the places the rules give the runners, tick by tick. A call is due when the
// lead has changed hands and the new leader has kept it a moment, or when the leader passes the
// half of the track; calls keep a gap between them, and the leader is called a few times a race at
// most, so that the race is told, not recited. A call waits while the player hears something else.
class RaceWatch {
public:
    static constexpr int kTicksBetweenCalls = 10;  // two seconds of the 200 ms clock
    static constexpr int kTicksLeadHeld = 3;       // a lead that lasts less is not worth a call
    static constexpr int kLeaderCallsPerRace = 4;
    static constexpr int kHalfwayTwips = (game::kStartPos + game::kFinishMark) / 2;

    // A new race; the runners are at the start, in number order.
    void start();
    // One tick: horses 1..count moved to leftTwips[h] (the others stayed). `quiet`: nothing else is
    // being said to the player just now. Returns the call to make now, if one is due.
    std::optional<RaceCall> tick(const std::array<int16_t, game::kHorses + 1>& leftTwips, int count, bool quiet);
    // The race is over: `winner` first, the others as they stand.
    void finish(int winner);

    bool running() const { return m_running; }
    bool finished() const { return m_winner != 0; }  // the last race, while no other runs
    int winner() const { return m_winner; }
    const RaceOrder& order() const { return m_order; }
    // Horse h's place, 1 for the one in front; 0 before the first race.
    int placeOf(int horse) const;

private:
    void reorder();

    std::array<int16_t, game::kHorses + 1> m_left{};
    RaceOrder m_order{1, 2, 3, 4};
    bool m_running = false;
    bool m_everStarted = false;
    int m_winner = 0;
    int m_tick = 0;
    int m_leaderSince = 0;
    int m_calledLeader = 0;
    int m_lastCallTick = 0;
    int m_leaderCalls = 0;
    bool m_halfwayCalled = false;
};
