// race_test.cpp: the start, the race table and the tick, followed tick by tick on chosen paces.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <vector>

#include "fixture.h"
#include "game/int16.h"

using namespace game;

using RaceTest = GameTest;

// Drives races by hand, a start and then single ticks, and checks the state and the recorded
// window lines after them. Tests that need known paces write them into the race table after the
// start, because the start fills the table and would overwrite them. A step moves a runner 400
// twips divided by its pace, fraction dropped: 400 at pace 1, 57 at 7, 44 at 9. Tests that need
// their own seed, window or several cases build a separate game instead of using the fixture's.
TEST_F(RaceTest, LoadLeavesTheIdleState) {
    EXPECT_EQ(st().pos, (std::array<int16_t, 5>{0, 120, 120, 120, 120}));
    EXPECT_FALSE(st().raceRunning());
    for (int h = 1; h <= kHorses; ++h) {
        EXPECT_EQ(st().stepno[h], 0);
        for (int s = 1; s <= kSteps; ++s) EXPECT_EQ(st().pace[h][s], 0);
    }
    EXPECT_EQ(st().nplayers + st().winner + st().amount + st().cur, 0);
    // Loading writes nothing to the window, so the lines of the first start begin at index 0;
    // other tests here count on that.
    EXPECT_TRUE(window.lines.empty());
}

TEST_F(RaceTest, StartClearsWinnerLineDisablesBothHotSpotsFillsTableAndSwitchesTimerOn) {
    g.Run1_Click();
    // The whole list is compared, so an extra line or a changed order fails too.
    EXPECT_EQ(window.lines, (std::vector<std::string>{"caption Label1 \"\"", "disable Stavka(0)",
                                                        "disable reg_i(0)", "timer on"}));
    std::array<int, 10> seen{};
    for (int h = 1; h <= kHorses; ++h) {
        // The last step is left out of the range check and the tally, as its pace is fixed and not
        // drawn.
        for (int s = 1; s < kSteps; ++s) {
            ASSERT_GE(st().pace[h][s], 1);
            ASSERT_LE(st().pace[h][s], 9);
            ++seen[st().pace[h][s]];
        }
        EXPECT_EQ(st().pace[h][kSteps], 7);
    }
    for (int p = 1; p <= 9; ++p) EXPECT_GT(seen[p], 40) << "pace " << p;  // ~88 each of 796
}

TEST_F(RaceTest, PaceOneHorseReachesTheMarkOnTick26) {
    g.Run1_Click();
    fixWinner(1);
    for (int i = 0; i < 25; ++i) g.Timer1_Timer();
    // 120 + 25 * 400 = 10120, which is 180 short of the mark at 10300.
    EXPECT_EQ(st().pos[1], kFinishMark - 180);
    EXPECT_TRUE(st().raceRunning());
    g.Timer1_Timer();
    EXPECT_EQ(st().winner, 1);
    EXPECT_TRUE(recorded("runner 1 10520 1"));  // 220 twips past the mark on the finishing tick, cell 26 mod 5
    EXPECT_FALSE(st().raceRunning());
}

TEST_F(RaceTest, ExactlyTheMarkEndsTheRaceOneShortDoesNot) {
    struct Case { int16_t before; bool ends; };
    // A step of 400 from 9900 lands on 10300 and ends the race; from 9899 it lands on 10299 and
    // the race goes on.
    for (Case c : {Case{kFinishMark - 400, true}, Case{kFinishMark - 401, false}}) {
        SCOPED_TRACE(c.before);
        Recorder w;
        Game game(w, 1);
        game.Form_Load();
        game.Run1_Click();
        // A reference into the game, so the checks below read the state as the tick left it.
        GameState& s = game::arrange(game);
        for (int h = 1; h <= kHorses; ++h) s.pace[h].fill(9), s.pace[h][kSteps] = 7;
        s.pace[2].fill(1);
        s.pos[2] = c.before;
        game.Timer1_Timer();
        EXPECT_EQ(!s.raceRunning(), c.ends);
        EXPECT_EQ(s.winner, c.ends ? 2 : 0);
    }
}

// A runner far beyond the mark (only a test puts one there) steps past 16 bits as an error, not a wrap.
TEST_F(RaceTest, AStepBeyondSixteenBitsIsAnOverflow) {
    struct Case { int16_t before; bool overflows; };
    // 32367 + 400 = 32767 still fits 16 bits; 32368 + 400 does not. Horse 1 moves first but is far
    // from the mark, so the tick does get to horse 2.
    for (Case c : {Case{kInt16Max - 400, false}, Case{kInt16Max - 399, true}}) {
        SCOPED_TRACE(c.before);
        Recorder w;
        Game game(w, 1);
        game.Form_Load();
        game.Run1_Click();
        GameState& s = game::arrange(game);
        s.pace[2].fill(1);
        s.pos[2] = c.before;
        if (c.overflows) {
            EXPECT_THROW(game.Timer1_Timer(), Int16Overflow);
        } else {
            game.Timer1_Timer();
            // The winner is checked and not the position, because settlement has already put the
            // runners back at the start.
            EXPECT_EQ(s.winner, 2);
        }
    }
}

TEST_F(RaceTest, TieGoesToTheLowestNumberAndLaterHorsesDoNotMoveOnThatTick) {
    g.Run1_Click();
    fixWinner(0);  // everybody slow
    arrange().pace[2].fill(1);
    arrange().pace[3].fill(1);
    for (int i = 0; i < 25; ++i) g.Timer1_Timer();
    // Horses 2 and 3 both stand at 10120 now, so either would pass the mark on the next tick.
    // Horse 2 moves first and ends the race before horse 3 has its turn.
    const int16_t pos3 = st().pos[3], pos4 = st().pos[4];
    window.clear();
    // A copy, since the state behind st() changes with the tick.
    GameState before = st();
    g.Timer1_Timer();
    EXPECT_EQ(st().winner, 2);
    // Horses 3 and 4 are only put back at the start by the settlement.
    EXPECT_EQ(std::count_if(window.lines.begin(), window.lines.end(),
                            [](const std::string& l) {
                                return (l.rfind("runner 3 ", 0) == 0 && l != "runner 3 120 0") ||
                                       (l.rfind("runner 4 ", 0) == 0 && l != "runner 4 120 0");
                            }),
              0);
    // The cells run 1 to 5 and cur is back at 0 after the fifth, so tick 26 shows cell 1.
    const std::string cell = " " + std::to_string(before.cur + 1);
    EXPECT_TRUE(recorded("runner 1 " + std::to_string(before.pos[1] + 44) + cell));
    EXPECT_TRUE(recorded("runner 2 " + std::to_string(before.pos[2] + 400) + cell));
    EXPECT_FALSE(recorded("runner 3 " + std::to_string(pos3 + 400) + cell));
    EXPECT_FALSE(recorded("runner 4 " + std::to_string(pos4 + 44) + cell));
}

TEST_F(RaceTest, FromTick200EveryHorseMovesAtPaceSeven) {
    g.Run1_Click();
    fixWinner(0);  // pace 9 everywhere but step 200
    // fixWinner also wrote 9 into the last step; this restores the 7 that a real start puts there.
    for (int h = 1; h <= kHorses; ++h) arrange().pace[h][kSteps] = 7;
    for (int i = 0; i < 199; ++i) g.Timer1_Timer();
    EXPECT_EQ(st().pos[1], 120 + 199 * 44);
    // The step number stays at 200 from here on, so the last pace is used again on each tick: 400
    // / 7 gives 57.
    for (int tick = 200; tick < 224; ++tick) {
        const int16_t before = st().pos[4];
        g.Timer1_Timer();
        ASSERT_EQ(st().stepno[4], 200);
        ASSERT_EQ(st().pos[4], before + 57) << "tick " << tick;
    }
    g.Timer1_Timer();  // tick 224: 8876 + 25 * 57 = 10301
    // All four horses reach 10301 together, and the lowest number takes the tie. With 9 the
    // slowest pace, this is also the longest race from the start.
    EXPECT_EQ(st().winner, 1);
}

// The chosen player's number and the animation cell share the counter cur: with player 3 chosen,
// the first tick shows cell 4, then 5, then 1.
TEST_F(RaceTest, AnimationCellsStartAfterTheChosenPlayerAndCycle) {
    struct Case { int chosen; std::vector<int> cells; };
    const Case cases[] = {
        {0, {1, 2, 3, 4, 5, 1, 2}},
        {2, {3, 4, 5, 1, 2}},
        {3, {4, 5, 1}},
        {4, {5, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        Recorder w;
        Game game(w, 7);
        game.Form_Load();
        for (const char* n : {"А", "Б", "В", "Г"}) game.reg_command2_Click(fromUtf8(n));
        // The list index is 0-based, so player 3 is entry 2; a case of 0 chooses nobody.
        if (c.chosen) game.st_combo1_Click(c.chosen - 1);
        game.Run1_Click();
        std::vector<int> cells;
        for (size_t i = 0; i < c.cells.size(); ++i) {
            w.clear();
            game.Timer1_Timer();
            std::vector<int> shown;  // the cell each runner was given, in horse order
            for (const auto& l : w.lines)
                if (l.rfind("runner ", 0) == 0) shown.push_back(std::stoi(l.substr(l.rfind(' ') + 1)));
            // Exactly one line per horse: seven ticks reach at most 120 + 7 * 400 = 2920, so no
            // race ends here and no put-back lines mix in.
            ASSERT_EQ(shown.size(), 4u);
            EXPECT_TRUE(std::all_of(shown.begin(), shown.end(), [&](int k) { return k == shown[0]; }));
            cells.push_back(shown[0]);
        }
        EXPECT_EQ(cells, c.cells);
    }
}

TEST_F(RaceTest, StartDuringARaceRefillsPacesButMovesNobodyBack) {
    g.Run1_Click();
    for (int i = 0; i < 10; ++i) g.Timer1_Timer();
    const GameState before = st();
    window.clear();
    g.Run1_Click();
    EXPECT_EQ(st().pos, before.pos);
    EXPECT_EQ(st().stepno, before.stepno);
    EXPECT_EQ(st().cur, before.cur);
    EXPECT_NE(st().pace, before.pace);
    EXPECT_EQ(window.lines, (std::vector<std::string>{"caption Label1 \"\"", "disable Stavka(0)",
                                                        "disable reg_i(0)", "timer on"}));
    // The next tick is an ordinary one: every horse goes on from where it stood, on the new paces.
    g.Timer1_Timer();
    // Even pace 9 adds 44, and after 11 ticks nobody is beyond 4520, so no finish can send the
    // runners back and hide a missing step.
    for (int h = 1; h <= kHorses; ++h) EXPECT_GT(st().pos[h], before.pos[h]);
}

TEST_F(RaceTest, StartTwiceBeforeTheFirstTickRacesOnTheSecondFilling) {
    g.Run1_Click();
    g.Run1_Click();
    // Seeded like the fixture's game, so it yields the same draws; this holds only while loading
    // draws nothing.
    Random replay(12345);
    for (int i = 0; i < kHorses * kSteps; ++i) replay.next();  // the first filling
    for (int h = 1; h <= kHorses; ++h)
        for (int s = 1; s <= kSteps; ++s) {
            // A draw of 0.5 gives 5.5, cut to 5. The last step takes a draw as well, though its
            // pace is 7, so the replay must draw there too or the next horse would be out of step.
            const int drawn = static_cast<int>(static_cast<double>(replay.next()) * 9 + 1);
            ASSERT_EQ(st().pace[h][s], s == kSteps ? 7 : drawn) << h << "," << s;
        }
    EXPECT_EQ(st().stepno[1], 0);
}

TEST_F(RaceTest, FinishingTickSetsWinnerThenSettlesThenStopsTheTimer) {
    struct Spy : Recorder {
        const Game* game = nullptr;
        // Stays -1 if the stakes hot spot is never enabled, which the check for at least 1 then
        // reports.
        int winnerAtSettlement = -1;
        void enableHotSpot(Control c, bool on) override {
            // Only the enabling counts: the start disables the same hot spot before there is a
            // winner.
            if (c == Control::Stavka && on) winnerAtSettlement = game->state().winner;
            Recorder::enableHotSpot(c, on);
        }
    } spy;
    Game game(spy, 3);
    // The game needs its window first, so the spy learns of the game only afterwards, but before
    // any event can call it.
    spy.game = &game;
    game.Form_Load();
    runRace(game);
    ASSERT_GE(spy.winnerAtSettlement, 1);
    EXPECT_EQ(spy.winnerAtSettlement, game.state().winner);
    const auto& l = spy.lines;
    const auto enable = std::find(l.begin(), l.end(), "enable Stavka(0)");
    const auto label = std::find(l.begin(), l.end(), "winner " + std::to_string(game.state().winner));
    ASSERT_NE(enable, l.end());
    ASSERT_NE(label, l.end());
    EXPECT_LT(enable, label);
    EXPECT_EQ(l.back(), "timer off");
    EXPECT_EQ(std::count(l.begin(), l.end(), "timer off"), 1);
    // The runners go back to the start inside settlement, before the timer stops.
    for (int h = 1; h <= kHorses; ++h)
        EXPECT_NE(std::find(label, l.end(), "runner " + std::to_string(h) + " 120 0"), l.end());
}

TEST_F(RaceTest, RegistrationStaysOffAfterTheFirstRaceStakesComeBack) {
    g.Run1_Click();
    tickUntilEnd();
    EXPECT_EQ(std::count(window.lines.begin(), window.lines.end(), "disable reg_i(0)"), 1);
    EXPECT_EQ(std::count(window.lines.begin(), window.lines.end(), "enable reg_i(0)"), 0);
    // Index 1 is the second line of the start, right after the cleared winner caption.
    EXPECT_EQ(window.lines[1], "disable Stavka(0)");
    EXPECT_TRUE(recorded("enable Stavka(0)"));
}

TEST_F(RaceTest, TickWithoutARaceDoesNothing) {
    g.Timer1_Timer();
    EXPECT_TRUE(window.lines.empty());
    // An idle tick must not advance cur, or it would change which player is chosen.
    EXPECT_EQ(st().cur, 0);
}
