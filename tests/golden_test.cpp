// golden_test.cpp: one scripted, seeded game of four players and three races, compared line by line
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
// with the transcript under review in tests/golden/. Set IPPODROM_UPDATE_GOLDEN=1 to rewrite it.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "fixture.h"

using namespace game;

namespace {

std::string playScriptedGame() {
    Recorder w;
    Game g(w, 20261222);
    auto say = [&](const std::string& what) { w.lines.push_back("# " + what); };
    auto race = [&] {
        say("start");
        runRace(g);
    };
    auto bet = [&](int listIndex, const char* amount, int horse) {
        say(std::string("stake ") + amount + " on " + std::to_string(horse) + " by entry " +
            std::to_string(listIndex));
        g.Stavka_MouseUp();
        g.st_combo1_Click(listIndex);
        g.st_command1_Click(fromUtf8(amount), horse);
    };

    g.Form_Load();
    say("registration");
    for (const char* name : {"Анна", "Борис", "Анна", "Вера", "Глеб"}) {
        g.reg_i_MouseUp();
        g.reg_command2_Click(fromUtf8(name));
    }
    g.i_inf_Click();
    g.Frame1_Click();

    bet(0, "500", 3);
    bet(1, "2000", 1);
    bet(2, "2500", 2);  // above the credit: refused
    g.st_Command2_Click();
    bet(2, "300", 2);
    bet(3, "100", 4);
    bet(3, "100", 4);
    race();

    bet(0, "1000", 1);
    bet(2, "150.5", 2);  // rounds to 150
    bet(1, "-100", 3);   // a broke player may not stake below 0 to get money back: refused
    g.st_Command2_Click();
    race();

    bet(3, "700", 1);
    bet(0, "50", 2);
    race();
    g.Minimize_Click();
    g.i_close_MouseUp();
    g.Run1_Click();  // nothing runs after the exit
    return w.transcript();
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

TEST(GoldenGame, ScriptedSeededGameMatchesTheTranscriptUnderReview) {
    const std::string path = std::string(IPPODROM_SOURCE_DIR) + "/tests/golden/three_races.txt";
    const std::string actual = playScriptedGame();
    if (std::getenv("IPPODROM_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << actual;
        GTEST_SKIP() << "rewrote " << path;
    }
    const std::string expected = readFile(path);
    ASSERT_FALSE(expected.empty()) << "missing " << path;
    // Compare line by line so that a failure names the first line that differs.
    std::istringstream a(actual), e(expected);
    std::string la, le;
    for (int line = 1; std::getline(e, le); ++line) {
        ASSERT_TRUE(std::getline(a, la)) << "transcript ends early at line " << line;
        ASSERT_EQ(la, le) << "line " << line;
    }
    EXPECT_FALSE(std::getline(a, la)) << "transcript has extra lines: " << la;
}
