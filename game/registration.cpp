// registration.cpp: players join by name, up to four, each with a credit of 2000.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"
#include "int16.h"

namespace game {

void Game::reg_i_MouseUp() {
    if (m_ended) return;
    m_window.showPanel(Control::reg_frame, true);
    m_window.focusField(Control::reg_text1);
}

RegistrationAnswer Game::reg_command2_Click(TextView typedName) {
    if (m_ended) return {RegistrationRefusal::ProgramEnded};
    if (const auto refusal = registrationRefusal(typedName)) return {refusal};
    GameState& s = m_state;
    s.nplayers = add16(s.nplayers, 1);
    const int n = s.nplayers;
    s.players[n].name = Text(typedName);
    m_window.appendName(Control::st_combo1, typedName);
    s.players[n].credit = kInitialCredit;
    m_nameCaptions[n - 1] = s.players[n].name;
    m_window.setCaption(Control::Label2, n - 1, s.players[n].name);
    m_window.setCaption(Control::Label3, n - 1, decimalText(s.players[n].credit));
    m_window.showPanel(Control::reg_frame, false);
    return {std::nullopt, n, s.players[n].credit};
}

std::optional<RegistrationRefusal> Game::registrationRefusal(TextView typedName) const {
    // A free slot's name is empty, so this also refuses an empty name while a slot is free.
    for (int slot = 1; slot <= kMaxPlayers; ++slot)
        if (m_state.players[slot].name == typedName)
            return typedName.empty() ? RegistrationRefusal::EmptyName : RegistrationRefusal::NameTaken;
    if (m_state.nplayers == kMaxPlayers) return RegistrationRefusal::NoFreeSlot;  // four slots are all the game has
    return std::nullopt;
}

void Game::reg_command1_Click() {
    if (m_ended) return;
    m_window.showPanel(Control::reg_frame, false);
}

}  // namespace game
