// game.h: the game itself; the window calls these handlers by their fixed names and shows what they tell it.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "random.h"
#include "state.h"
#include "text.h"
#include "window_ops.h"

namespace game {

// 400 twips divided by the pace and rounded half to even: 400, 200, 133, 100, 80, 67, 57, 50, 44.
// None of these quotients ends in a half, so adding the rounded step to the whole position gives
// exactly the rounded single-precision sum; the table spares the tick a division per horse.
inline constexpr std::array<int16_t, 10> kStepTwipsByPace = {0, 400, 200, 133, 100, 80, 67, 57, 50, 44};

// Twips a runner covers on one tick at the given pace (1..9), checked against the table's bounds.
// The tick itself reads the table by the pace's low bits, unchecked (race.cpp).
inline int16_t stepTwips(int16_t pace) {
    return kStepTwipsByPace.at(static_cast<size_t>(pace));
}
// Draws paces 1..9 for every step of every horse (the start then fixes step 200).
void drawPaces(Random& random, PaceTable& pace);

// Why the rules refuse a registration; a screen reader tells the player.
enum class RegistrationRefusal { ProgramEnded, EmptyName, NameTaken, NoFreeSlot };
// Why the rules refuse a stake; a screen reader tells the player.
enum class StakeRefusal {
    ProgramEnded,
    NoSuchHorse,           // a horse outside 1..4 (0 is none)
    RaceRunning,           // no stake is taken while a race runs
    OtherNameShown,        // the name list's field shows another name than the chosen player's
    NoPlayerChosen,
    OutOfRange,            // the amount is beyond 16 bits
    AboveCredit,
    NotPositive,           // with a horse chosen, 0 or less
    WinAboveLargestCredit  // a win would carry the credit past 32767
};

// What reg_command2_Click did: registered the player, or refused and why (then nothing changed).
struct RegistrationAnswer {
    std::optional<RegistrationRefusal> refusal;
    int player = 0;      // registered: the new player's number, 1..4
    int16_t credit = 0;  // registered: the credit they start with

    bool registered() const { return !refusal; }
    bool operator==(const RegistrationAnswer&) const = default;
};

// What st_command1_Click did: booked a stake; closed the panel with nothing staked (no horse);
// or refused and why, the panel left open.
struct StakeAnswer {
    std::optional<StakeRefusal> refusal;
    int player = 0;      // the chosen player, 1..4; 0: none (during a race, none is chosen)
    Text name;           // that player's name
    int horse = 0;       // booked: the horse, 1..4; 0 when nothing was staked
    int16_t amount = 0;  // booked: the amount staked
    int16_t credit = 0;  // the chosen player's credit after the Ok (0 with none)

    bool booked() const { return !refusal && horse != 0; }
    bool operator==(const StakeAnswer&) const = default;
};

class Game {
public:
    // With a seed the races are reproducible; without one Form_Load seeds from the clock.
    explicit Game(WindowOps& window, std::optional<uint64_t> seed = std::nullopt);

    const GameState& state() const { return m_state; }
    // True once the exit hot spot has ended the program: every handler is then a no-op.
    bool ended() const { return m_ended; }

    void Form_Load();

    // The race.
    void Run1_Click();
    void Timer1_Timer();

    // Registration: the name as typed in reg_text1.
    void reg_i_MouseUp();
    RegistrationAnswer reg_command2_Click(TextView typedName);
    void reg_command1_Click();

    // Stakes: the list position chosen in st_combo1; the amount as typed, the horse chosen (0 = none)
    // and the name that st_combo1's field shows (empty when it shows none).
    void Stavka_MouseUp();
    void st_combo1_Click(int listIndex);
    StakeAnswer st_command1_Click(TextView amountText, int chosenHorse, TextView shownName = {});
    void st_Command2_Click();

    // Window commands.
    void i_inf_Click();
    void Frame1_Click();
    void Minimize_Click();
    void i_close_MouseUp();

private:
    friend struct GameTestAccess;  // tests/game_access.h

    void Run();
    void gameend();
    void calc();
    std::optional<RegistrationRefusal> registrationRefusal(TextView typedName) const;
    // The chosen player between races; none during a race, when cur counts the animation's cells.
    const Player* chosenPlayer() const;
    std::optional<StakeRefusal> stakeRefusal(const Player& p, std::optional<int16_t> amount, int horse) const;
    void showCreditsLine(int player);

    WindowOps& m_window;
    std::optional<uint64_t> m_seed;
    Random m_random;
    GameState m_state;
    // What the rules last wrote into Label2(0..3): the name followed by its stake marks.
    std::array<Text, kMaxPlayers> m_nameCaptions{};
    bool m_ended = false;
};

}  // namespace game
