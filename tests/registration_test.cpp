// registration_test.cpp: players join by name; duplicates, empty names and a fifth player are refused.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixture.h"

using namespace game;

using RegistrationTest = GameTest;

TEST_F(RegistrationTest, AcceptsNewNamesExactlyAsTypedAndRefusesTheRest) {
    using enum RegistrationRefusal;
    struct Case { const char* name; std::optional<RegistrationRefusal> refusal; };
    const Case sequence[] = {
        {"", EmptyName},  // an empty name equals a free slot
        {"Игрок", {}},
        {"игрок", {}},          // case counts
        {"Игрок", NameTaken},   // already registered
        {"Игрок ", {}},         // a trailing blank makes another name
        {" ", {}},              // one blank is a name too
        {"Пятый", NoFreeSlot},  // a fifth player: the game has four slots
        {"", NoFreeSlot},       // no slot is free, so none has the empty name
        {"игрок", NameTaken},   // the name is said first
    };
    int expected = 0;
    for (const auto& c : sequence) {
        SCOPED_TRACE(std::string("\"") + c.name + "\"");
        window.clear();
        const RegistrationAnswer answer = g.reg_command2_Click(t(c.name));
        EXPECT_EQ(answer.refusal, c.refusal);
        const bool accepted = !c.refusal;
        if (accepted) ++expected;
        ASSERT_EQ(st().nplayers, expected);
        if (!accepted) {
            EXPECT_TRUE(window.lines.empty());  // not reported: the panel stays open as it was
            continue;
        }
        const std::string i = std::to_string(expected - 1);
        EXPECT_EQ(window.lines, (std::vector<std::string>{
                                    "additem st_combo1 \"" + std::string(c.name) + "\"",
                                    "caption Label2(" + i + ") \"" + c.name + "\"",
                                    "caption Label3(" + i + ") \"2000\"",
                                    "hide reg_frame",
                                }));
        EXPECT_EQ(st().players[expected].name, t(c.name));
        EXPECT_EQ(st().players[expected].credit, 2000);
        EXPECT_EQ(answer, (RegistrationAnswer{std::nullopt, expected, 2000}));
    }
}

TEST_F(RegistrationTest, NothingIsRegisteredOnceTheProgramHasEnded) {
    g.i_close_MouseUp();
    window.clear();
    EXPECT_EQ(g.reg_command2_Click(t("Аня")).refusal, RegistrationRefusal::ProgramEnded);
    EXPECT_EQ(st().nplayers, 0);
    EXPECT_TRUE(window.lines.empty());
}

TEST_F(RegistrationTest, PanelOpensWithFocusOnTheNameBoxAndCancelOnlyHidesIt) {
    g.reg_i_MouseUp();
    g.reg_command1_Click();
    EXPECT_EQ(window.lines, (std::vector<std::string>{"show reg_frame", "focus reg_text1", "hide reg_frame"}));
    EXPECT_EQ(st().nplayers, 0);
}

TEST_F(RegistrationTest, PlayerRegisteredDuringARaceIsSettledWithIt) {
    g.Run1_Click();
    registerPlayers({"Поздний"});
    stake(1, "100", 1);  // betting is closed during the race
    fixWinner(2);
    tickUntilEnd();
    EXPECT_EQ(st().players[1].credit, 2000);
    EXPECT_EQ(caption("Label2(0)"), "Поздний");
    EXPECT_EQ(caption("Label3(0)"), "2000");
}
