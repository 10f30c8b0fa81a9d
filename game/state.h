// state.h: everything the game knows, one plain record; tables count from 1 as the game does (slot 0 unused).
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "text.h"

namespace game {

constexpr int kHorses = 4;
constexpr int kMaxPlayers = 4;
constexpr int kSteps = 200;
constexpr int kCells = 5;
constexpr int16_t kStartPos = 120;      // twips, every runner's left edge at the start
constexpr int16_t kFinishMark = 10300;  // twips: a horse whose left edge reaches it has won
constexpr int16_t kLastStepPace = 7;
constexpr int16_t kInitialCredit = 2000;
constexpr int kPayoutFactor = 3;

struct Player {
    Text name;                                // empty while the slot is free
    int16_t credit = 0;
    std::array<int16_t, kHorses + 1> stake{};  // by horse 1..4; 0 = no stake

    bool operator==(const Player&) const = default;
};

// pace[h][s]: horse 1..4, step 1..200; 1 is the fastest, 9 the slowest, 0 while no race runs.
using PaceTable = std::array<std::array<int16_t, kSteps + 1>, kHorses + 1>;

struct GameState {
    std::array<Player, kMaxPlayers + 1> players{};  // by player 1..4
    int16_t nplayers = 0;
    PaceTable pace{};
    std::array<int16_t, kHorses + 1> stepno{};
    std::array<int16_t, kHorses + 1> pos{};
    int16_t winner = 0;
    int16_t amount = 0;
    // The chosen player between races and, inside a race, the animation cell counter.
    int16_t cur = 0;

    // A race runs exactly while the race table is filled; step 200 is 7 then and 0 otherwise.
    bool raceRunning() const { return pace[1][kSteps] != 0; }
};

}  // namespace game
