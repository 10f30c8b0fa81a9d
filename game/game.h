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

// Twips a runner covers on one tick at the given pace (1..9). Inline, as the tick takes four.
inline int16_t stepTwips(int16_t pace) {
    return kStepTwipsByPace.at(static_cast<size_t>(pace));
}
// Draws paces 1..9 for every step of every horse (the start then fixes step 200).
void drawPaces(Random& random, PaceTable& pace);

// Why the rules refuse a registration; a screen reader tells the player.
enum class RegistrationRefusal { EmptyName, NameTaken, NoFreeSlot };
// Why the rules refuse a stake.
enum class StakeRefusal { NoPlayerChosen, OutOfRange, AboveCredit, NotPositive };

class Game {
public:
    // With a seed the races are reproducible; without one Form_Load seeds from the clock.
    explicit Game(WindowOps& window, std::optional<uint64_t> seed = std::nullopt);

    const GameState& state() const { return m_state; }
    // Lets a test arrange a position directly (a chosen race table, a credit); the game itself never needs it.
    GameState& stateForTesting() { return m_state; }
    // True once the exit hot spot has ended the program: every handler is then a no-op.
    bool ended() const { return m_ended; }

    void Form_Load();

    // The race.
    void Run1_Click();
    void Timer1_Timer();

    // Registration: the name as typed in reg_text1.
    void reg_i_MouseUp();
    void reg_command2_Click(TextView typedName);
    void reg_command1_Click();

    // Stakes: the list position chosen in st_combo1; the amount as typed and the horse chosen (0 = none).
    void Stavka_MouseUp();
    void st_combo1_Click(int listIndex);
    void st_command1_Click(TextView amountText, int chosenHorse);
    void st_Command2_Click();

    // What the handlers above would refuse for these entries, and why; nothing when they accept.
    std::optional<RegistrationRefusal> registrationRefusal(TextView typedName) const;
    std::optional<StakeRefusal> stakeRefusal(TextView amountText, int chosenHorse) const;

    // Window commands.
    void i_inf_Click();
    void Frame1_Click();
    void Minimize_Click();
    void i_close_MouseUp();

private:
    void Run();
    void gameend();
    void calc();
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
