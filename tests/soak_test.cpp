// soak_test.cpp: many random event sequences from seeds, with the game's invariants checked after every event.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "game/game.h"
#include "game/int16.h"
#include "invariants.h"
#include "null_window.h"
#include "utf8.h"

using namespace game;

namespace {

// Only four players fit, so the list soon yields duplicates and refused names as well as near
// twins that differ by case or a trailing blank.
const char* const kNames[] = {"", " ", "Анна", "анна", "Анна ", "Борис", "😀", "a\u0301", "\t",
                              "очень длинное имя игрока, которое не помещается в строке"};
// Many entries sit on a limit: 2000 and 2001 around the first credit, 1999.5 which rounds to the
// even 2000, and 10922 and 10923 around the largest stake whose triple fits 16 bits.
const char* const kAmounts[] = {"", "0", "-1", "-100", "1", "100", "2000", "2001", "2.5", "3.5", "  7",
                                "1e9", "32767", "32768", "-32768", "-32769", "99999999999999999999",
                                "abc", "+50", ".5", "-0.4", "0.5", "1999.5", "10922", "10923", "NaN", "-"};

// The shared invariants, and what a run of the rules alone also knows: the chosen player, or the
// cell counter during a race (0 to kCells - 1 between ticks), and the winner once a race has ended.
std::string breach(const GameState& s, bool timerOn, bool raceEverEnded) {
    // The first broken rule is returned as text and an empty string means none, so the assertion
    // in the loop prints the reason itself.
    if (std::string shared = game::breach(s, timerOn); !shared.empty()) return shared;
    if (s.cur < 0 || s.cur > std::max(kMaxPlayers, kCells - 1)) return "cur out of range";
    if (raceEverEnded ? (s.winner < 1 || s.winner > kHorses) : s.winner != 0) return "winner wrong";
    return "";
}

}  // namespace

TEST(Soak, RandomEventsKeepEveryInvariantAndConserveMoney) {
    constexpr int kSeeds = 200;
    constexpr int kEvents = 4000;
    long long racesEnded = 0, stakesPlaced = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        NullWindow w;
        Game g(w, seed);
        // The seed feeds both the game and the choice of events, so a failure can be replayed from
        // its seed and event number.
        std::mt19937 pick(seed);
        auto any = [&](int n) { return static_cast<int>(pick() % n); };
        g.Form_Load();
        bool raceEverEnded = false;
        for (int e = 0; e < kEvents; ++e) {
            // A copy, because the event changes the live state: the settlement clears the stakes
            // that the money check below still needs.
            const GameState before = g.state();
            const long long moneyBefore = money(before);
            const int kind = any(20);
            try {
                // Kinds 15 to 19 fall to the default, so a quarter of the events are ticks and
                // races get to their end.
                switch (kind) {
                case 0: g.reg_i_MouseUp(); break;
                case 1: case 2: g.reg_command2_Click(fromUtf8(kNames[any(std::size(kNames))])); break;
                case 3: g.reg_command1_Click(); break;
                case 4: g.Stavka_MouseUp(); break;
                // Indexes run from -1 to 5, past both ends of a list of at most four names. The
                // horse below has the same range, where 0 means none chosen.
                case 5: case 6: g.st_combo1_Click(any(7) - 1); break;
                case 7: case 8: case 9: {
                    const std::string amount =
                        any(3) ? kAmounts[any(std::size(kAmounts))] : std::to_string(any(70000) - 35000);
                    g.st_command1_Click(fromUtf8(amount), any(7) - 1);
                    break;
                }
                case 10: g.st_Command2_Click(); break;
                case 11: if (any(4) == 0) g.Run1_Click(); break;
                case 12: g.i_inf_Click(); break;
                case 13: g.Frame1_Click(); break;
                case 14: g.Minimize_Click(); break;
                default: g.Timer1_Timer(); break;
                }
            } catch (const std::exception& ex) {
                // Refusals come back as answers, so an exception from any event is a failure.
                FAIL() << "event " << e << " kind " << kind << " threw " << ex.what();
            }
            const GameState& s = g.state();
            const bool ended = before.raceRunning() && !s.raceRunning();
            // This must be updated before the check, as the event that ends a race also sets the
            // winner.
            raceEverEnded |= ended;
            racesEnded += ended;
            ASSERT_EQ(breach(s, w.timerOn, raceEverEnded), "") << "after event " << e << " kind " << kind;
            // The total covers credits and open stakes, so placing a stake leaves it unchanged and
            // a registration adds the initial credit. A race end removes all stakes and pays the
            // winning ones: with 100 on horse 1 and 200 on horse 2, a win by horse 2 changes it by
            // 600 - 300 = 300.
            long long expected = moneyBefore + kInitialCredit * (s.nplayers - before.nplayers);
            if (ended) {
                for (int n = 1; n <= before.nplayers; ++n) {
                    expected += kPayoutFactor * before.players[n].stake[s.winner];
                    for (int h = 1; h <= kHorses; ++h) expected -= before.players[n].stake[h];
                }
            }
            stakesPlaced += money(s) == moneyBefore && s.players != before.players;
            ASSERT_EQ(money(s), expected) << "money after event " << e << " kind " << kind;
        }
    }
    // The soak is worth something only if it reached the interesting places.
    EXPECT_GT(racesEnded, kSeeds * 5);
    // Both floors amount to more than five per seed on average, 1000 over the 200 seeds.
    EXPECT_GT(stakesPlaced, kSeeds * 5);
}
