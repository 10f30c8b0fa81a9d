// invariants.h: what holds of the game between any two events: for the soak test, the monkey and the stake fuzzer.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <set>
#include <string>

#include "game/state.h"

namespace game {

// A player's money: the credit and every stake.
inline long long money(const Player& p) {
    long long total = p.credit;
    for (int h = 1; h <= kHorses; ++h) total += p.stake[h];
    return total;
}

// Every player slot's money: what the rules move around and never make or lose outside a payout.
inline long long money(const GameState& s) {
    long long total = 0;
    for (int n = 1; n <= kMaxPlayers; ++n) total += money(s.players[n]);
    return total;
}

// The first broken invariant, or the empty text when all hold: the timer runs exactly while a race
// does; an idle race table is empty with every runner at the start; a running one has the runners on
// the track at one step, paces 1..9 and the last pace fixed; the registered players have distinct
// names, no negative money, and the free slots hold nothing.
inline std::string breach(const GameState& s, bool timerOn) {
    const bool running = s.raceRunning();
    if (timerOn != running) return "the timer and the race table disagree";
    for (int h = 1; h <= kHorses; ++h) {
        if (!running) {
            if (s.stepno[h] != 0 || s.pos[h] != kStartPos) return "idle runner " + std::to_string(h) + " off the start";
            for (int st = 1; st <= kSteps; ++st)
                if (s.pace[h][st] != 0) return "idle race table not empty";
        } else {
            if (s.stepno[h] != s.stepno[1] || s.stepno[h] < 0 || s.stepno[h] > kSteps) return "steps differ";
            if (s.pos[h] < kStartPos || s.pos[h] >= kFinishMark) return "runner outside the track";
            if (s.pace[h][kSteps] != kLastStepPace) return "last pace not 7";
            for (int st = 1; st <= kSteps; ++st)
                if (s.pace[h][st] < 1 || s.pace[h][st] > 9) return "pace out of 1..9";
        }
    }
    if (s.nplayers < 0 || s.nplayers > kMaxPlayers) return "nplayers out of range";
    std::set<Text> names;
    for (int n = 1; n <= kMaxPlayers; ++n) {
        const Player& p = s.players[n];
        if (n > s.nplayers) {
            if (!p.name.empty() || money(p) != 0) return "free slot " + std::to_string(n) + " in use";
            continue;
        }
        if (p.name.empty() || !names.insert(p.name).second) return "empty or duplicate name";
        if (p.credit < 0) return "player " + std::to_string(n) + " has a negative credit";
        for (int h = 1; h <= kHorses; ++h)
            if (p.stake[h] < 0) return "a negative stake";
    }
    return "";
}

}  // namespace game
