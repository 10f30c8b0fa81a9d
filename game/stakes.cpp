// stakes.cpp: choosing a player, staking on a horse, and the marks on the credits panel.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"
#include "int16.h"

namespace game {

void Game::Stavka_MouseUp() {
    if (m_ended) return;
    m_window.setCaption(Control::Label1, 0, u"");
    m_window.showPanel(Control::st_frame, true);
    m_window.clearField(Control::st_combo1);
    m_window.setCaption(Control::st_label2, 0, u"");
    m_window.clearField(Control::st_text1);
}

void Game::st_combo1_Click(int listIndex) {
    if (m_ended || listIndex < 0 || listIndex >= m_state.nplayers) return;
    GameState& s = m_state;
    s.cur = static_cast<int16_t>(listIndex + 1);
    m_window.showCredit(s.players[s.cur].credit);
}

// A refused stake records and charges nothing and leaves the panel open with its entries as typed.
std::optional<StakeRefusal> Game::stakeRefusal(const Player& p, std::optional<int16_t> amount, int horse) const {
    if (!amount) return StakeRefusal::OutOfRange;             // beyond 16 bits
    if (p.credit < *amount) return StakeRefusal::AboveCredit;  // more than the player has
    if (horse == 0) return std::nullopt;                       // nothing is staked: Ok just closes the panel
    if (*amount <= 0) return StakeRefusal::NotPositive;        // a recorded stake must put money at risk
    // The win must still fit: credit left plus three times the whole stake on this horse.
    const long long winCredit = static_cast<long long>(p.credit) - *amount +
                                static_cast<long long>(kPayoutFactor) * (p.stake[horse] + *amount);
    if (!fitsInt16(winCredit)) return StakeRefusal::OutOfRange;
    return std::nullopt;
}

std::optional<StakeRefusal> Game::stakeRefusal(TextView amountText, int chosenHorse) const {
    const GameState& s = m_state;
    // Between races cur names the chosen player; during a race it is the animation counter.
    if (s.raceRunning() || s.cur < 1 || s.cur > s.nplayers) return StakeRefusal::NoPlayerChosen;
    return stakeRefusal(s.players[s.cur], roundHalfEven16(numberAtStart(amountText)), chosenHorse);
}

void Game::st_command1_Click(TextView amountText, int chosenHorse) {
    if (m_ended || chosenHorse < 0 || chosenHorse > kHorses) return;
    GameState& s = m_state;
    const std::optional<int16_t> amount = roundHalfEven16(numberAtStart(amountText));
    if (amount) s.amount = *amount;
    // Between races cur names the chosen player; during a race it is the animation counter.
    if (s.raceRunning() || s.cur < 1 || s.cur > s.nplayers) return;
    Player& p = s.players[s.cur];
    if (stakeRefusal(p, amount, chosenHorse)) return;
    if (chosenHorse != 0) {
        const int h = chosenHorse;
        p.stake[h] = add16(p.stake[h], s.amount);  // a second stake on a horse adds to the first
        p.credit = sub16(p.credit, s.amount);
        Text& caption = m_nameCaptions[s.cur - 1];
        if (caption.empty()) caption = p.name;
        caption += u" (" + decimalText(h) + u")";
        m_window.setCaption(Control::Label2, s.cur - 1, caption);
        m_window.setCaption(Control::Label3, s.cur - 1, decimalText(p.credit));
    }
    m_window.showPanel(Control::st_frame, false);
}

void Game::st_Command2_Click() {
    if (m_ended) return;
    m_window.showPanel(Control::st_frame, false);
}

}  // namespace game
