// settlement_test.cpp: payouts on the winner, the winner line and the reset after every race.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "fixture.h"

using namespace game;

using SettlementTest = GameTest;

// Players count from 1 here, as in GameState::players; the name list counts from 0, hence the
// player - 1 when the choice is made.
struct StakeStep { int player; const char* amount; int horse; };
struct SettlementCase {
    const char* name;
    std::vector<const char*> players;
    std::vector<StakeStep> stakes;
    int winner;
    std::vector<int> credits;  // after settlement, player 1 first
};

// A stake leaves the credit when it is placed, and the settlement adds three times the stake on
// the winner. With 500 on horse 3 the credit goes 2000, 1500, then 3000 if horse 3 wins, or stays
// at 1500 if it loses. With 100, 200 and 300 on three horses and the 200 winning, 600 goes out and
// 600 comes back.
TEST_F(SettlementTest, PaysThreeTimesTheStakeOnTheWinnerOnly) {
    const SettlementCase cases[] = {
        {"no stakes", {"Аня", "Боря"}, {}, 3, {2000, 2000}},
        {"stake on the winner", {"Аня"}, {{1, "500", 3}}, 3, {3000}},
        {"stake on a loser", {"Аня"}, {{1, "500", 2}}, 3, {1500}},
        {"several horses, one paid", {"Аня"}, {{1, "100", 1}, {1, "200", 2}, {1, "300", 4}}, 2, {2000}},
        {"whole credit on the winner", {"Аня"}, {{1, "2000", 4}}, 4, {6000}},
        {"two stakes on one horse add up", {"Аня"}, {{1, "100", 2}, {1, "200", 2}}, 2, {2600}},
        {"four players", {"А", "Б", "В", "Г"}, {{1, "10", 1}, {2, "20", 1}, {3, "30", 2}, {4, "2000", 1}}, 1,
         {2020, 2040, 1970, 6000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own window and game, so credits, names and stakes from one case cannot
        // reach the next.
        Recorder w;
        Game game(w, 99);
        game.Form_Load();
        for (const char* n : c.players) game.reg_command2_Click(fromUtf8(n));
        for (const auto& s : c.stakes) {
            game.st_combo1_Click(s.player - 1);
            game.st_command1_Click(fromUtf8(s.amount), s.horse);
        }
        game.Run1_Click();
        // A reference to the live state, not a copy: the paces written through it steer the race,
        // and the credits read through it later are those after the settlement.
        GameState& s = game::arrange(game);
        // A lower pace number is a longer step: pace 1 moves 400 twips and pace 9 only 44, so the
        // intended winner arrives well ahead.
        for (int h = 1; h <= kHorses; ++h) s.pace[h].fill(h == c.winner ? 1 : 9);
        // Registration and staking have already written captions for the same labels; without this
        // the count of bare-name captions below would include them.
        w.clear();
        ::tickUntilEnd(game);
        ASSERT_EQ(s.winner, c.winner);
        for (size_t n = 0; n < c.credits.size(); ++n) {
            EXPECT_EQ(s.players[n + 1].credit, c.credits[n]) << "player " << n + 1;
            // the credits panel shows the bare name and the new credit
            const std::string i = std::to_string(n);
            EXPECT_NE(std::find(w.lines.begin(), w.lines.end(),
                                "caption Label3(" + i + ") \"" + std::to_string(c.credits[n]) + "\""),
                      w.lines.end());
            // Whole lines are compared, so a caption that still carries stake marks after the name
            // would not be counted.
            EXPECT_EQ(std::count(w.lines.begin(), w.lines.end(),
                                 "caption Label2(" + i + ") \"" + std::string(c.players[n]) + "\""),
                      2);  // once by the payout, once by the reset
        }
        // nothing is written for the free slots
        for (size_t n = c.players.size(); n < kMaxPlayers; ++n)
            EXPECT_EQ(std::count_if(w.lines.begin(), w.lines.end(),
                                    [&](const std::string& l) {
                                        return l.find("Label2(" + std::to_string(n) + ")") != std::string::npos ||
                                               l.find("Label3(" + std::to_string(n) + ")") != std::string::npos;
                                    }),
                      0);
    }
}

TEST_F(SettlementTest, ResetsTheRaceStakesAndChosenPlayerAndAnnouncesTheWinner) {
    registerPlayers({"Аня", "Боря"});
    stake(2, "300", 1);
    g.st_combo1_Click(1);
    EXPECT_EQ(st().cur, 2);
    g.Run1_Click();
    fixWinner(4);
    tickUntilEnd();
    EXPECT_TRUE(recorded("winner 4"));
    EXPECT_EQ(st().winner, 4);
    EXPECT_EQ(st().cur, 0);
    // Slot 0 and the free player slots are checked along with the registered ones, so a stake left
    // anywhere in the table shows up.
    for (int h = 1; h <= kHorses; ++h) {
        EXPECT_EQ(st().pos[h], 120);
        EXPECT_EQ(st().stepno[h], 0);
        EXPECT_TRUE(std::all_of(st().pace[h].begin(), st().pace[h].end(), [](int16_t p) { return p == 0; }));
        for (const auto& p : st().players) EXPECT_EQ(p.stake[h], 0);
    }
    // The winner stays until the next race ends, and the next race starts from cell 1.
    window.clear();
    // The cell shown comes from cur, which moves on with each tick. Because the reset put it back
    // to 0, the first tick shows cell 1; a leftover choice of player 2 would have started the race
    // at cell 3.
    g.Run1_Click();
    g.Timer1_Timer();
    EXPECT_EQ(st().winner, 4);
    EXPECT_TRUE(recorded("runner 1 " + std::to_string(st().pos[1]) + " 1"));
}

TEST_F(SettlementTest, RaceWithNobodyRegisteredStillAnnouncesAndResets) {
    g.Run1_Click();
    tickUntilEnd();
    // The paces are left as drawn, so the winner is not known beforehand and the announcement is
    // compared with the state.
    EXPECT_TRUE(recorded("winner " + std::to_string(st().winner)));
    EXPECT_EQ(std::count_if(window.lines.begin(), window.lines.end(),
                            [](const std::string& l) { return l.find("Label2") != std::string::npos ||
                                                              l.find("Label3") != std::string::npos; }),
              0);
    EXPECT_FALSE(st().raceRunning());
}

TEST_F(SettlementTest, StakeMarksDisappearAlsoForPlayersWhoLost) {
    registerPlayers({"Аня"});
    stake(1, "100", 2);
    stake(1, "100", 4);
    EXPECT_EQ(caption("Label2(0)"), "Аня (2) (4)");
    g.Run1_Click();
    fixWinner(1);
    tickUntilEnd();
    EXPECT_EQ(caption("Label2(0)"), "Аня");
    // Both stakes of 100 are lost, since horse 1 carried none: 2000 - 200 = 1800.
    EXPECT_EQ(st().players[1].credit, 1800);
    // Marks start afresh after the settlement.
    stake(1, "50", 3);
    EXPECT_EQ(caption("Label2(0)"), "Аня (3)");
}
