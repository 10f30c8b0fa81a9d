// stake_fuzzer.cpp: libFuzzer target driving a seeded game through stakes, races and registrations.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The input is a small script, one command a line, so that the seed corpus can be read and written
// by hand and mutations stay meaningful:
//   z SEED          the generator's seed; only as the first line after any comments (default 1)
//   s H TEXT        Ok on the stakes panel: horse H (a digit; 0 = none chosen), amount as typed TEXT
//   c I             pick entry I of the name list
//   r NAME          Ok on the registration panel with NAME typed
//   g               the start hot spot
//   t N             N ticks of the race timer (1..200)
//   k P CREDIT      between races, player P is given CREDIT (0..32767) as if won in earlier races
//   # ...           a comment; so is any line that starts with none of the letters above
// The game starts with one registered player, already chosen in the name list. After every command
// the state must keep its invariants; a stake moves money between credit and stake and never
// creates or destroys it; a settlement pays exactly three times the stake on the winner.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/game.h"
#include "game/int16.h"
#include "game/text.h"
#include "tests/utf8.h"
#include "tests/game_access.h"
#include "tests/invariants.h"
#include "tests/null_window.h"

namespace {

using game::kHorses;
using game::kMaxPlayers;

[[noreturn]] void fail(const std::string& what, std::string_view command) {
    std::fprintf(stderr, "after \"%.*s\": %s\n", static_cast<int>(command.size()), command.data(), what.c_str());
    std::abort();
}

// The shared invariants, and that whichever horse wins, each payout still fits the credit.
void checkInvariants(const game::Game& g, const NullWindow& w, std::string_view command) {
    const game::GameState& s = g.state();
    if (const std::string breach = game::breach(s, w.timerOn); !breach.empty()) fail(breach, command);
    for (int n = 1; n <= s.nplayers; ++n) {
        const game::Player& p = s.players[n];
        for (int h = 1; h <= kHorses; ++h)
            if (p.credit + game::kPayoutFactor * long{p.stake[h]} > game::kInt16Max)
                fail("a win on horse " + std::to_string(h) + " would not fit player " + std::to_string(n) + "'s credit",
                     command);
    }
}

int digitAt(std::string_view line, size_t i) {
    return i < line.size() && line[i] >= '0' && line[i] <= '9' ? line[i] - '0' : -1;
}

long numberAfter(std::string_view line, size_t from) {
    if (from >= line.size()) return 0;
    return std::strtol(std::string(line.substr(from)).c_str(), nullptr, 10);
}

std::string_view textAfter(std::string_view line, size_t from) {
    return from < line.size() ? line.substr(from) : std::string_view{};
}

// The money of every player slot, credit and stakes, as it was before a command.
struct Purses {
    std::array<int16_t, kMaxPlayers + 1> credit{};
    std::array<std::array<int16_t, kHorses + 1>, kMaxPlayers + 1> stake{};
    int nplayersAt = 0;

    explicit Purses(const game::GameState& s) : nplayersAt(s.nplayers) {
        for (int n = 1; n <= kMaxPlayers; ++n) {
            credit[n] = s.players[n].credit;
            stake[n] = s.players[n].stake;
        }
    }
    long money(int n) const {
        long m = credit[n];
        for (int h = 1; h <= kHorses; ++h) m += stake[n][h];
        return m;
    }
};

struct Limits {
    int lines = 256;
    int ticks = 1000;
    int starts = 8;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view script(reinterpret_cast<const char*>(data), size);
    std::string_view command = "(start)";

    while (!script.empty() && script[0] == '#') {
        const size_t end = script.find('\n');
        script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
    }
    uint64_t seed = 1;
    if (script.size() > 2 && script[0] == 'z' && script[1] == ' ') {
        seed = std::strtoull(std::string(script.substr(2, script.find('\n') - 2)).c_str(), nullptr, 10);
        script.remove_prefix(std::min(script.size(), script.find('\n')));
    }

    NullWindow window;
    game::Game g(window, seed);
    Limits left;
    try {
        g.Form_Load();
        g.reg_command2_Click(u"Аня");
        g.st_combo1_Click(0);
        checkInvariants(g, window, command);

        while (!script.empty() && left.lines-- > 0) {
            const size_t end = script.find('\n');
            command = script.substr(0, end);
            script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
            if (command.empty()) continue;

            const game::GameState& s = g.state();
            const Purses before(s);
            bool raceEnded = false;
            int arranged = 0;  // the player whose credit a 'k' command set
            switch (command[0]) {
            case 's':
                g.st_command1_Click(game::fromUtf8(textAfter(command, 4)), digitAt(command, 2));
                // With no horse chosen Ok stakes nothing, whatever the amount.
                if (digitAt(command, 2) == 0)
                    for (int n = 1; n <= kMaxPlayers; ++n)
                        if (s.players[n].credit != before.credit[n] || s.players[n].stake != before.stake[n])
                            fail("an Ok with no horse moved player " + std::to_string(n) + "'s money", command);
                break;
            case 'c':
                g.st_combo1_Click(static_cast<int>(numberAfter(command, 2)));
                break;
            case 'r':
                g.reg_command2_Click(game::fromUtf8(textAfter(command, 2)));
                break;
            case 'g':
                if (left.starts-- > 0) g.Run1_Click();
                break;
            case 't':
                for (long n = std::clamp(numberAfter(command, 2), 1L, 200L); n > 0 && left.ticks > 0; --n, --left.ticks) {
                    const bool running = s.raceRunning();
                    g.Timer1_Timer();
                    if (window.timerOn != s.raceRunning()) fail("the timer does not match the race table", command);
                    raceEnded = raceEnded || (running && !s.raceRunning());
                }
                break;
            case 'k': {
                const int p = digitAt(command, 2);
                const long credit = numberAfter(command, 4);
                bool stakesOpen = false;
                for (int n = 1; n <= kMaxPlayers; ++n) stakesOpen = stakesOpen || before.money(n) != before.credit[n];
                if (p >= 1 && p <= s.nplayers && credit >= 0 && credit <= game::kInt16Max && !stakesOpen &&
                    !s.raceRunning()) {
                    game::arrange(g).players[p].credit = static_cast<int16_t>(credit);
                    arranged = p;
                }
                break;
            }
            default:
                break;
            }

            // Where the money went: nowhere, except to the winners of a race that ended, to a newly
            // registered player, or where a 'k' command put it.
            if (raceEnded && (s.winner < 1 || s.winner > kHorses)) fail("a race ended without a winner", command);
            for (int n = 1; n <= kMaxPlayers; ++n) {
                const auto who = [n] { return "player " + std::to_string(n); };
                if (n == arranged) continue;
                if (raceEnded) {
                    const long paid = before.credit[n] + long{game::kPayoutFactor} * before.stake[n][s.winner];
                    if (s.players[n].credit != paid)
                        fail(who() + " has " + std::to_string(s.players[n].credit) + " after the race, expected " +
                                 std::to_string(paid),
                             command);
                    if (money(s.players[n]) != s.players[n].credit) fail(who() + "'s stake survived the settlement", command);
                } else if (n > before.nplayersAt && n <= s.nplayers) {
                    if (money(s.players[n]) != game::kInitialCredit) fail(who() + " joined without the first credit", command);
                } else if (money(s.players[n]) != before.money(n)) {
                    fail(who() + "'s money went from " + std::to_string(before.money(n)) + " to " +
                             std::to_string(money(s.players[n])),
                         command);
                }
            }
            checkInvariants(g, window, command);
        }
    } catch (const game::Int16Overflow&) {
        fail("a 16-bit overflow escaped the rules", command);
    }
    return 0;
}
