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

const Player* Game::chosenPlayer() const {
    const GameState& s = m_state;
    if (s.raceRunning() || s.cur < 1 || s.cur > s.nplayers) return nullptr;
    return &s.players[s.cur];
}

// For the chosen player p: a stake of amount (none: beyond 16 bits) on horse 1..4, or 0 for none.
std::optional<StakeRefusal> Game::stakeRefusal(const Player& p, std::optional<int16_t> amount, int horse) const {
    if (!amount) return StakeRefusal::OutOfRange;             // beyond 16 bits
    if (p.credit < *amount) return StakeRefusal::AboveCredit;  // more than the player has
    if (horse == 0) return std::nullopt;                       // nothing is staked: Ok just closes the panel
    if (*amount <= 0) return StakeRefusal::NotPositive;        // a recorded stake must put money at risk
    // The win must still fit: credit left plus three times the whole stake on this horse.
    const long long winCredit = static_cast<long long>(p.credit) - *amount +
                                static_cast<long long>(kPayoutFactor) * (p.stake[horse] + *amount);
    if (!fitsInt16(winCredit)) return StakeRefusal::WinAboveLargestCredit;
    return std::nullopt;
}

// A stake goes to the player the panel shows: a name typed into the list's field that is not the
// chosen player's refuses Ok before anything is read, as a stake above the credit is refused. An
// empty field shows no one and leaves the stake to the player chosen last. A refused stake records
// and charges nothing and leaves the panel open with its entries as typed.
StakeAnswer Game::st_command1_Click(TextView amountText, int chosenHorse, TextView shownName) {
    GameState& s = m_state;
    const Player* chosen = chosenPlayer();
    StakeAnswer answer;
    if (chosen) answer = {std::nullopt, s.cur, chosen->name, 0, 0, chosen->credit};
    const auto refused = [&answer](StakeRefusal why) {
        answer.refusal = why;
        return answer;
    };
    if (m_ended) return refused(StakeRefusal::ProgramEnded);
    if (chosenHorse < 0 || chosenHorse > kHorses) return refused(StakeRefusal::NoSuchHorse);
    if (!shownName.empty() && (!chosen || shownName != chosen->name))
        return refused(s.raceRunning() ? StakeRefusal::RaceRunning : StakeRefusal::OtherNameShown);
    const std::optional<int16_t> amount = roundHalfEven16(numberAtStart(amountText));
    if (amount) s.amount = *amount;  // remembered from here on, even when refused below
    if (s.raceRunning()) return refused(StakeRefusal::RaceRunning);
    if (!chosen) return refused(StakeRefusal::NoPlayerChosen);
    if (const auto refusal = stakeRefusal(*chosen, amount, chosenHorse)) return refused(*refusal);
    if (chosenHorse != 0) {
        const int h = chosenHorse;
        Player& p = s.players[s.cur];
        p.stake[h] = add16(p.stake[h], s.amount);  // a second stake on a horse adds to the first
        p.credit = sub16(p.credit, s.amount);
        Text& caption = m_nameCaptions[s.cur - 1];
        if (caption.empty()) caption = p.name;
        caption += u" (" + decimalText(h) + u")";
        m_window.setCaption(Control::Label2, s.cur - 1, caption);
        m_window.setCaption(Control::Label3, s.cur - 1, decimalText(p.credit));
        answer.horse = h;
        answer.amount = s.amount;
        answer.credit = p.credit;
    }
    m_window.showPanel(Control::st_frame, false);
    return answer;
}

void Game::st_Command2_Click() {
    if (m_ended) return;
    m_window.showPanel(Control::st_frame, false);
}

}  // namespace game
