// odds_test.cpp: 200,000 seeded races reproduce the game's known odds and race lengths.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>

#include "game/game.h"
#include "null_window.h"
#include "race_run.h"

using namespace game;

// Plays one seeded game through many races on a window that shows nothing, tallies winners and
// tick counts, and holds the totals to narrow bands; the fixed seed makes the figures repeat from
// run to run.
TEST(Odds, TwoHundredThousandRacesGiveTheKnownChancesAndLengths) {
    constexpr int kRaces = 200000;
    NullWindow w;
    Game g(w, 1);
    g.Form_Load();
    std::array<long long, kHorses + 1> wins{};
    long long totalTicks = 0, within65to82 = 0;
    int shortest = 1000, longest = 0;
    for (int race = 0; race < kRaces; ++race) {
        const int ticks = runRace(g);
        ++wins[g.state().winner];
        totalTicks += ticks;
        within65to82 += ticks >= 65 && ticks <= 82;
        shortest = std::min(shortest, ticks);
        longest = std::max(longest, ticks);
    }
    const double expected[] = {0, 26.7, 25.5, 24.4, 23.3};
    for (int h = 1; h <= kHorses; ++h) {
        const double percent = 100.0 * wins[h] / kRaces;
        // With a share near 25 % over 200000 races the standard deviation is about 0.1 point, so
        // 0.5 leaves room for chance but not for a real shift in the odds.
        EXPECT_NEAR(percent, expected[h], 0.5) << "horse " << h;
    }
    const double mean = static_cast<double>(totalTicks) / kRaces;
    EXPECT_NEAR(mean, 74, 1.0);
    EXPECT_NEAR(static_cast<double>(within65to82) / kRaces, 0.9, 0.03);
    // Pace 1 throughout gives 120 + 26 * 400 = 10520, past the mark at 10300; 25 ticks reach only
    // 10120.
    EXPECT_GE(shortest, 26);
    EXPECT_LE(longest, 224);
    std::printf("win %% %.2f %.2f %.2f %.2f, mean %.2f ticks, %.1f %% within 65..82, %d..%d\n",
                100.0 * wins[1] / kRaces, 100.0 * wins[2] / kRaces, 100.0 * wins[3] / kRaces,
                100.0 * wins[4] / kRaces, mean, 100.0 * within65to82 / kRaces, shortest, longest);
}
