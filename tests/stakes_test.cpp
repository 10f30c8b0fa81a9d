// stakes_test.cpp: choosing a player, placing stakes, and every way a stake is refused.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixture.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

using namespace game;

using StakesTest = GameTest;

struct Bet { const char* amount; int horse; };
struct StakeCase {
    const char* name;
    int16_t credit;             // the player's credit before the stake
    std::vector<Bet> before;    // stakes placed first, all accepted
    Bet bet;
    bool accepted;              // false: refused, nothing recorded and the panel stays open
    int16_t creditAfter;
    int16_t stakeAfter;         // on bet.horse
    const char* marks;          // Label2(0) after the bet, when it was accepted with a horse
};

// What Ok answers when it refuses with no player chosen.
StakeAnswer refusedWith(StakeRefusal refusal) {
    StakeAnswer answer;
    answer.refusal = refusal;
    return answer;
}

// A fresh game for each case of a table: Аня registered and chosen in the name list.
struct OnePlayerChosen {
    Recorder w;
    Game game{w, 5};
    OnePlayerChosen() {
        game.Form_Load();
        game.reg_command2_Click(u"Аня");
        game.st_combo1_Click(0);
    }
};

TEST_F(StakesTest, AcceptsOrRefusesAsTheRulesSay) {
    const StakeCase cases[] = {
        {"ordinary", 2000, {}, {"500", 3}, true, 1500, 500, "Аня (3)"},
        {"whole credit", 2000, {}, {"2000", 1}, true, 0, 2000, "Аня (1)"},
        {"above the credit", 2000, {}, {"2001", 1}, false, 2000, 0, ""},
        {"zero", 2000, {}, {"0", 2}, false, 2000, 0, ""},
        {"zero does not void an earlier stake", 2000, {{"100", 2}}, {"0", 2}, false, 1900, 100, ""},
        {"empty box", 2000, {}, {"", 2}, false, 2000, 0, ""},
        {"not a number", 2000, {}, {"сто", 2}, false, 2000, 0, ""},
        {"negative creates no money", 2000, {}, {"-100", 2}, false, 2000, 0, ""},
        {"half rounds to even", 2000, {}, {"2.5", 3}, true, 1998, 2, "Аня (3)"},
        {"leading blanks and trailing text", 2000, {}, {"  50 долларов", 4}, true, 1950, 50, "Аня (4)"},
        {"second stake on a horse adds", 2000, {{"100", 2}}, {"200", 2}, true, 1700, 300, "Аня (2) (2)"},
        {"stakes on two horses", 2000, {{"100", 2}}, {"200", 4}, true, 1700, 200, "Аня (2) (4)"},
        {"beyond 16 bits", 32767, {}, {"40000", 1}, false, 32767, 0, ""},
        {"beyond 16 bits negative", 2000, {}, {"-40000", 1}, false, 2000, 0, ""},
        {"rounds out of 16 bits", 32767, {}, {"32767.5", 1}, false, 32767, 0, ""},
        {"a win that would pass 32767", 20000, {}, {"6384", 1}, false, 20000, 0, ""},
        {"a win that reaches 32766", 20000, {}, {"6383", 1}, true, 13617, 6383, "Аня (1)"},
        {"the whole stake on the horse counts", 20000, {{"6000", 1}}, {"400", 1}, false, 14000, 6000, ""},
        {"the whole stake on the horse fits", 20000, {{"6000", 1}}, {"300", 1}, true, 13700, 6300, "Аня (1) (1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OnePlayerChosen one;
        Recorder& w = one.w;
        Game& game = one.game;
        game::arrange(game).players[1].credit = c.credit;
        for (const auto& b : c.before) {
            game.st_command1_Click(fromUtf8(b.amount), b.horse);
            ASSERT_EQ(w.lines.back(), "hide st_frame");
        }
        w.clear();
        const int16_t stakeBefore = game.state().players[1].stake[c.bet.horse];
        const StakeAnswer answer = game.st_command1_Click(fromUtf8(c.bet.amount), c.bet.horse);
        EXPECT_EQ(answer.refusal.has_value(), !c.accepted);
        const Player& p = game.state().players[1];
        EXPECT_EQ(p.credit, c.creditAfter);
        EXPECT_EQ(answer.credit, c.creditAfter);
        if (c.bet.horse) {
            EXPECT_EQ(p.stake[c.bet.horse], c.stakeAfter);
        }
        if (!c.accepted) {
            EXPECT_TRUE(w.lines.empty());
        } else {
            EXPECT_EQ(answer, (StakeAnswer{std::nullopt, 1, u"Аня", c.bet.horse,
                                           static_cast<int16_t>(c.stakeAfter - stakeBefore), c.creditAfter}));
            EXPECT_EQ(w.lines, (std::vector<std::string>{
                                   "caption Label2(0) \"" + std::string(c.marks) + "\"",
                                   "caption Label3(0) \"" + std::to_string(c.creditAfter) + "\"",
                                   "hide st_frame",
                               }));
        }
    }
}

// The reason a refused stake is told to the player: the true one, whatever the game's state.
TEST_F(StakesTest, ARefusalSaysWhy) {
    using enum StakeRefusal;
    struct Case { const char* amount; int horse; const char16_t* shown; StakeRefusal refusal; };
    const Case cases[] = {
        {"2001", 1, u"", AboveCredit},
        {"2001", 0, u"", AboveCredit},  // with no horse too
        {"0", 2, u"", NotPositive},
        {"-100", 2, u"", NotPositive},
        {"сто", 2, u"", NotPositive},   // no number at the start reads as 0
        {"40000", 1, u"", OutOfRange},
        {"-40000", 0, u"", OutOfRange},
        {"100", 5, u"", NoSuchHorse},   // no such horse is read, not even past the stakes' table
        {"100", -1, u"", NoSuchHorse},
        {"100", 1, u"Боря", OtherNameShown},
        {"2001", 1, u"Боря", OtherNameShown},  // the name is looked at before the amount
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " on " + std::to_string(c.horse));
        OnePlayerChosen one;
        one.w.clear();
        const StakeAnswer answer = one.game.st_command1_Click(fromUtf8(c.amount), c.horse, c.shown);
        EXPECT_EQ(answer, (StakeAnswer{c.refusal, 1, u"Аня", 0, 0, 2000}));
        EXPECT_TRUE(one.w.lines.empty());
    }
    // A win beyond 16 bits has its own reason: the amount itself is well inside them.
    OnePlayerChosen rich;
    game::arrange(rich.game).players[1].credit = 20000;
    EXPECT_EQ(rich.game.st_command1_Click(u"6384", 1).refusal, WinAboveLargestCredit);
    EXPECT_EQ(rich.game.st_command1_Click(u"6383", 1).refusal, std::nullopt);
    // Nobody chosen yet; then a race running, with no name shown or with the chosen player's.
    registerPlayers({"Аня"});
    EXPECT_EQ(g.st_command1_Click(u"100", 1), refusedWith(NoPlayerChosen));
    g.st_combo1_Click(0);
    g.Run1_Click();
    EXPECT_EQ(g.st_command1_Click(u"100", 1), refusedWith(RaceRunning));
    EXPECT_EQ(g.st_command1_Click(u"100", 1, u"Аня"), refusedWith(RaceRunning));
    // And once the program has ended, whatever the entries.
    g.i_close_MouseUp();
    EXPECT_EQ(g.st_command1_Click(u"100", 9, u"Боря"), refusedWith(ProgramEnded));
}

// With no horse chosen nothing is staked, so Ok only asks that the amount be a 16-bit number within
// the credit; then it closes the panel, whatever the amount, and leaves credit, stakes and marks alone.
TEST_F(StakesTest, OkWithNoHorseClosesThePanelWheneverTheAmountIsWithinTheCredit) {
    struct Case { const char* name; int16_t credit; const char* amount; bool closes; };
    const Case cases[] = {
        {"an amount", 1900, "100", true},
        {"the whole credit", 1900, "1900", true},
        {"zero", 1900, "0", true},
        {"negative", 1900, "-100", true},
        {"empty box", 1900, "", true},
        {"not a number", 1900, "сто", true},
        {"above the credit", 1900, "1901", false},
        {"empty box above a negative credit", -50, "", false},
        {"negative within a negative credit", -50, "-50", true},
        {"top of 16 bits", 32767, "32767.4", true},
        {"rounds out of 16 bits", 32767, "32767.5", false},
        {"beyond 16 bits", 32767, "40000", false},
        {"beyond 16 bits negative", 1900, "-40000", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OnePlayerChosen one;
        Recorder& w = one.w;
        Game& game = one.game;
        game.st_command1_Click(u"100", 2);  // an earlier stake that the Ok must leave as it is
        game::arrange(game).players[1].credit = c.credit;
        w.clear();
        game.st_command1_Click(fromUtf8(c.amount), 0);
        const Player& p = game.state().players[1];
        EXPECT_EQ(p.credit, c.credit);
        EXPECT_EQ(p.stake, (std::array<int16_t, kHorses + 1>{0, 0, 100, 0, 0}));
        EXPECT_EQ(w.lines, c.closes ? std::vector<std::string>{"hide st_frame"} : std::vector<std::string>{});
    }
}

TEST_F(StakesTest, OpeningThePanelClearsItsFieldsAndTheWinnerLineButKeepsTheChoice) {
    registerPlayers({"Аня", "Боря"});
    g.st_combo1_Click(1);
    window.clear();
    g.Stavka_MouseUp();
    EXPECT_EQ(window.lines, (std::vector<std::string>{"caption Label1 \"\"", "show st_frame", "clear st_combo1",
                                                        "caption st_label2 \"\"", "clear st_text1"}));
    EXPECT_EQ(st().cur, 2);
    g.st_command1_Click(u"100", 1);  // no name picked since: booked to the player chosen last
    EXPECT_EQ(st().players[2].credit, 1900);
    EXPECT_EQ(st().players[1].credit, 2000);
}

TEST_F(StakesTest, ChoosingANameShowsThatPlayersCredit) {
    registerPlayers({"Аня", "Боря"});
    stake(2, "150", 1);
    window.clear();
    g.st_combo1_Click(1);
    EXPECT_EQ(st().cur, 2);
    EXPECT_EQ(window.lines, std::vector<std::string>{"credit 1850"});
    g.st_combo1_Click(2);  // no such entry: nothing happens
    g.st_combo1_Click(-1);
    EXPECT_EQ(st().cur, 2);
    EXPECT_EQ(window.lines.size(), 1u);
}

// The list's field can be typed into: Ok books the stake only while it shows the chosen player's
// name, or nothing, and a refusal leaves even the remembered amount as it was.
TEST_F(StakesTest, OkIsRefusedWhileTheListShowsAnotherNameThanTheChosenPlayers) {
    registerPlayers({"Аня", "Боря"});
    g.st_combo1_Click(1);
    g.st_command1_Click(u"50", 0);  // Ok with no horse remembers the amount and closes the panel
    ASSERT_EQ(st().amount, 50);
    const struct {
        const char16_t* shown;
        bool accepted;
    } cases[] = {{u"Аня", false}, {u"Бор", false}, {u"Боря ", false}, {u"Боря", true}, {u"", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(toUtf8(c.shown));
        const int16_t credit = st().players[2].credit;
        window.clear();
        g.st_command1_Click(u"100", 3, c.shown);
        EXPECT_EQ(st().players[2].credit, c.accepted ? credit - 100 : credit);
        EXPECT_EQ(st().amount, c.accepted ? 100 : 50);
        EXPECT_EQ(recorded("hide st_frame"), c.accepted);
        g.st_command1_Click(u"50", 0);
    }
    EXPECT_EQ(st().players[1].credit, 2000);
    // No one is chosen during a race: any name shown is refused.
    g.Run1_Click();
    window.clear();
    g.st_command1_Click(u"100", 0, u"Боря");
    EXPECT_TRUE(window.lines.empty());
}

TEST_F(StakesTest, OkWithNobodyChosenIsRefused) {
    registerPlayers({"Аня"});
    g.st_command1_Click(u"100", 1);
    EXPECT_EQ(st().players[1].credit, 2000);
    // After a race the choice is forgotten again.
    stake(1, "100", 1);
    g.Run1_Click();
    tickUntilEnd();
    const int16_t credit = st().players[1].credit;
    window.clear();
    g.st_command1_Click(u"100", 1);
    EXPECT_EQ(st().players[1].credit, credit);
    EXPECT_TRUE(window.lines.empty());
}

TEST_F(StakesTest, OkDuringARaceIsRefusedButChoosingANameStillDrivesTheCells) {
    registerPlayers({"Аня", "Боря", "Вера"});
    g.Run1_Click();
    g.Timer1_Timer();  // cell 1
    window.clear();
    g.st_combo1_Click(2);  // cur := 3
    g.st_command1_Click(u"100", 1);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(st().players[n].credit, 2000);
    EXPECT_EQ(window.lines, std::vector<std::string>{"credit 2000"});
    g.Timer1_Timer();
    EXPECT_TRUE(recorded("runner 1 " + std::to_string(st().pos[1]) + " 4"));
}

TEST_F(StakesTest, RefusedStakeLeavesNothingForTheSettlement) {
    registerPlayers({"Аня"});
    stake(1, "5000", 2);
    g.st_Command2_Click();
    EXPECT_EQ(window.lines.back(), "hide st_frame");
    g.Run1_Click();
    fixWinner(2);
    tickUntilEnd();
    EXPECT_EQ(st().players[1].credit, 2000);
}

TEST_F(StakesTest, TheCreditLineIsNotRefreshedByAStake) {
    registerPlayers({"Аня"});
    window.clear();
    stake(1, "100", 1);
    EXPECT_EQ(std::count_if(window.lines.begin(), window.lines.end(),
                            [](const std::string& l) { return l.rfind("credit ", 0) == 0; }),
              1);  // written once, when the name was picked, with the credit before the stake
    EXPECT_EQ(window.lines.front(), "credit 2000");
}
