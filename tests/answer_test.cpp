// answer_test.cpp: over random games, what registration and Ok did always agrees with what they answered.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>

#include "game/game.h"
#include "game/int16.h"
#include "game_access.h"
#include "recorder.h"
#include "utf8.h"

using namespace game;

namespace {

const char* const kTypedNames[] = {"", " ", "Анна", "анна", "Борис", "Вера", "Глеб", "Дина"};
const char* const kTypedAmounts[] = {"",     "0",     "-1",    "-100",    "1",           "100",    "2000",
                                     "2001", "2.5",   "32767", "32767.5", "32768",       "-32769", "6383",
                                     "6384", "10922", "10923", "abc",     " 50 долларов"};

// The amount as the rules read it: none when it is beyond 16 bits.
std::optional<int16_t> amountOf(const std::string& text) {
    return roundHalfEven16(numberAtStart(fromUtf8(text)));
}

bool nameTaken(const GameState& s, const Text& name) {
    return std::any_of(s.players.begin() + 1, s.players.end(), [&](const Player& p) { return p.name == name; });
}

// Registration: a refusal changes nothing and its reason is true of the game before; a player
// registered is the next one, with the name typed and the first credit.
void checkRegistration(const GameState& before, bool ended, const Text& name, const RegistrationAnswer& answer,
                       const GameState& after, const Recorder& w) {
    using enum RegistrationRefusal;
    EXPECT_EQ(answer.refusal == ProgramEnded, ended);
    if (answer.refusal) {
        EXPECT_EQ(after.players, before.players);
        EXPECT_EQ(after.nplayers, before.nplayers);
        EXPECT_TRUE(w.lines.empty());
    }
    // Each reason is true of the game as it was.
    EXPECT_TRUE(answer.refusal != EmptyName || name.empty());
    EXPECT_TRUE(answer.refusal != NameTaken || (!name.empty() && nameTaken(before, name)));
    EXPECT_TRUE(answer.refusal != NoFreeSlot || (before.nplayers == kMaxPlayers && !nameTaken(before, name)));
    if (answer.registered()) {
        EXPECT_TRUE(!name.empty() && !nameTaken(before, name) && before.nplayers < kMaxPlayers);
        EXPECT_EQ(answer.player, before.nplayers + 1);
        EXPECT_EQ(after.nplayers, answer.player);
        EXPECT_EQ(after.players[answer.player].name, name);
        EXPECT_EQ(answer.credit, kInitialCredit);
        EXPECT_EQ(after.players[answer.player].credit, answer.credit);
        EXPECT_EQ(w.lines.back(), "hide reg_frame");
    }
}

struct Ok {
    std::string amount;
    int horse;
    Text shown;
};

// Ok on the stakes panel: a refusal changes no player and its reason is true of the game before;
// a stake booked moves exactly the amount answered from that player's credit onto the horse; with
// no horse the panel only closes.
void checkStake(const GameState& before, bool ended, const Ok& ok, const StakeAnswer& answer, const GameState& after,
                const Recorder& w) {
    using enum StakeRefusal;
    const bool chosen = !before.raceRunning() && before.cur >= 1 && before.cur <= before.nplayers;
    EXPECT_EQ(answer.player, chosen ? before.cur : 0);
    EXPECT_EQ(answer.name, chosen ? before.players[before.cur].name : Text());
    EXPECT_EQ(answer.refusal == ProgramEnded, ended);
    if (answer.refusal || answer.horse == 0) {
        EXPECT_EQ(after.players, before.players);
    }
    if (answer.refusal) {
        EXPECT_TRUE(w.lines.empty());
        EXPECT_EQ(answer.credit, chosen ? before.players[before.cur].credit : 0);
    }
    const std::optional<int16_t> amount = amountOf(ok.amount);
    const Player* p = chosen ? &before.players[before.cur] : nullptr;
    const bool horseInRange = ok.horse >= 0 && ok.horse <= kHorses;
    switch (answer.refusal.value_or(ProgramEnded)) {
    case NoSuchHorse: EXPECT_FALSE(horseInRange); break;
    case RaceRunning: EXPECT_TRUE(before.raceRunning()); break;
    case OtherNameShown: EXPECT_TRUE(!ok.shown.empty() && !before.raceRunning() && (!p || p->name != ok.shown)); break;
    case NoPlayerChosen: EXPECT_FALSE(chosen); break;
    case OutOfRange: EXPECT_FALSE(amount.has_value()); break;
    case AboveCredit: EXPECT_TRUE(p && amount && *amount > p->credit); break;
    case NotPositive: EXPECT_TRUE(p && amount && ok.horse != 0 && *amount <= 0); break;
    case WinAboveLargestCredit:
        ASSERT_TRUE(p && amount && horseInRange && ok.horse != 0);
        EXPECT_FALSE(fitsInt16(p->credit - *amount + kPayoutFactor * (p->stake[ok.horse] + *amount)));
        break;
    case ProgramEnded: break;
    }
    if (answer.refusal) return;
    ASSERT_TRUE(p && amount && horseInRange);
    EXPECT_TRUE(ok.shown.empty() || ok.shown == p->name);
    EXPECT_EQ(w.lines.back(), "hide st_frame");
    EXPECT_EQ(answer.horse, ok.horse);
    if (!answer.booked()) {
        EXPECT_EQ(w.lines.size(), 1u);
        return;
    }
    const Player& now = after.players[answer.player];
    EXPECT_EQ(answer.amount, *amount);
    EXPECT_GT(answer.amount, 0);
    EXPECT_EQ(now.credit, p->credit - answer.amount);
    EXPECT_EQ(answer.credit, now.credit);
    EXPECT_EQ(now.stake[answer.horse], p->stake[answer.horse] + answer.amount);
}

}  // namespace

TEST(Answers, WhatRegistrationAndOkDidAgreesWithWhatTheyAnswered) {
    constexpr int kSeeds = 100;
    constexpr int kEvents = 3000;
    std::map<std::string, int> heard;  // each answer, to show the runs reached them all
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Recorder w;
        Game g(w, seed);
        std::mt19937 pick(seed);
        auto any = [&](int n) { return static_cast<int>(pick() % n); };
        g.Form_Load();
        for (int e = 0; e < kEvents && !testing::Test::HasFatalFailure(); ++e) {
            SCOPED_TRACE("event " + std::to_string(e));
            const GameState before = g.state();
            const bool ended = g.ended();
            w.clear();
            switch (any(12)) {
            case 0:
            case 1: {
                const Text name = fromUtf8(kTypedNames[any(std::size(kTypedNames))]);
                const RegistrationAnswer answer = g.reg_command2_Click(name);
                ++heard["registration " + std::to_string(answer.refusal ? static_cast<int>(*answer.refusal) : -1)];
                checkRegistration(before, ended, name, answer, g.state(), w);
                break;
            }
            case 2:
            case 3:
            case 4: {
                // The shown name: none mostly, else a name that may or may not be the chosen player's.
                const int shown = any(4);
                Ok ok{any(4) ? kTypedAmounts[any(std::size(kTypedAmounts))] : std::to_string(any(70000) - 35000),
                      any(9) - 2,
                      shown == 0   ? fromUtf8(kTypedNames[any(std::size(kTypedNames))])
                      : shown == 1 ? before.players[std::clamp<int>(before.cur, 0, kMaxPlayers)].name
                                   : Text()};
                const StakeAnswer answer = g.st_command1_Click(fromUtf8(ok.amount), ok.horse, ok.shown);
                ++heard["stake " +
                        std::to_string(answer.refusal ? static_cast<int>(*answer.refusal) : -1 - answer.booked())];
                checkStake(before, ended, ok, answer, g.state(), w);
                break;
            }
            case 5:
            case 6: g.st_combo1_Click(any(6) - 1); break;
            // A rich player, so that a win could pass the largest credit; only one with no stakes, as
            // the stakes they have were checked against the credit they had.
            case 7: {
                Player& p = arrange(g).players[1 + any(kMaxPlayers)];
                if (!p.name.empty() && p.stake == decltype(p.stake){}) p.credit = static_cast<int16_t>(any(32768));
                break;
            }
            case 8:
                if (any(6) == 0) g.Run1_Click();
                break;
            case 9:
                if (any(400) == 0) g.i_close_MouseUp();
                break;
            default: g.Timer1_Timer(); break;
            }
        }
    }
    // -1: registered or the panel closed with no stake; -2: a stake booked; 0 up: each refusal.
    for (int r = -1; r <= static_cast<int>(RegistrationRefusal::NoFreeSlot); ++r)
        EXPECT_GT(heard["registration " + std::to_string(r)], 0) << "registration " << r;
    for (int r = -2; r <= static_cast<int>(StakeRefusal::WinAboveLargestCredit); ++r)
        EXPECT_GT(heard["stake " + std::to_string(r)], 0) << "stake " << r;
}
