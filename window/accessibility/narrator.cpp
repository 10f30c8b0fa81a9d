// narrator.cpp: the sentences a blind player hears, in the game's language.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "narrator.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>

#include "caption_label.h"
#include "commands.h"
#include "hot_spot.h"
#include "name_list.h"
#include "key_words.h"
#include "panel.h"
#include "race_caller.h"

// Blanks at the end of a name are heard as nothing: "Ann" and "Ann " would sound the same.
QString spokenName(const QString& name) {
    qsizetype blanks = 0;
    while (blanks < name.size() && name[name.size() - 1 - blanks].isSpace()) ++blanks;
    if (blanks == 0 || blanks == name.size()) return name;
    return Narrator::tr("%1, пробелов в конце: %n", nullptr, int(blanks)).arg(name.left(name.size() - blanks));
}

namespace {

QString playerName(const game::Player& player) {
    return spokenName(QString::fromStdU16String(player.name));
}

// Nothing is said once the program has ended: no one is there to hear it.
QString registrationRefused(game::RegistrationRefusal refusal, const QString& name) {
    switch (refusal) {
    case game::RegistrationRefusal::ProgramEnded: return {};
    case game::RegistrationRefusal::EmptyName: return Narrator::tr("Регистрация не принята: введите имя.");
    case game::RegistrationRefusal::NameTaken:
        return Narrator::tr("Регистрация не принята: игрок %1 уже есть.").arg(spokenName(name));
    case game::RegistrationRefusal::NoFreeSlot:
        return Narrator::tr("Регистрация не принята: играют уже четыре игрока.");
    }
    return {};
}

QString stakeRefused(game::StakeRefusal refusal, int credit) {
    switch (refusal) {
    case game::StakeRefusal::ProgramEnded: return {};
    case game::StakeRefusal::NoSuchHorse: return Narrator::tr("Ставка не принята: выберите лошадь от 1 до 4.");
    case game::StakeRefusal::RaceRunning: return Narrator::tr("Ставка не принята: идёт забег.");
    case game::StakeRefusal::OtherNameShown:
        return Narrator::tr("Ставка не принята: в поле имени не имя выбранного игрока. Выберите имя из списка.");
    case game::StakeRefusal::NoPlayerChosen: return Narrator::tr("Ставка не принята: выберите имя.");
    case game::StakeRefusal::OutOfRange: return Narrator::tr("Ставка не принята: такая сумма вне допустимых пределов.");
    case game::StakeRefusal::AboveCredit:
        return Narrator::tr("Ставка не принята: сумма больше кредита, %n долларов.", nullptr, credit);
    case game::StakeRefusal::NotPositive: return Narrator::tr("Ставка не принята: сумма должна быть больше нуля.");
    case game::StakeRefusal::WinAboveLargestCredit:
        return Narrator::tr("Ставка не принята: выигрыш превысил бы наибольший возможный кредит.");
    }
    return {};
}

}  // namespace

Narrator::Narrator(QWidget* window, const GameControls& controls, const game::Game& game)
    : QObject(window), m_window(window), m_controls(controls), m_game(game), m_announcer(window) {
    for (QWidget* panel : {controls.frame1, controls.regFrame, controls.stFrame}) panel->installEventFilter(this);
}

void Narrator::describeWindow() {
    m_window->setAccessibleDescription(m_panelOpened ? shortWindowDescription() : windowDescription(m_window));
}

// Once a panel has been opened, the window's description shrinks to the keys' key: the screen
// reader says it each time the focus comes back to the window. It changes while the focus is in
// the panel, so the change itself is not said.
bool Narrator::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && !event->spontaneous() && !m_panelOpened) {
        m_panelOpened = true;
        m_window->setAccessibleDescription(shortWindowDescription());
    }
    // Not when the whole window is minimised or comes back: the panel itself stays as it was.
    const bool shownOrHidden = event->type() == QEvent::Show || event->type() == QEvent::Hide;
    if (watched == m_controls.frame1 && shownOrHidden && !event->spontaneous()) {
        const QString panel = m_controls.frame1->accessibleName();
        m_announcer.say(event->type() == QEvent::Show ? tr("Панель «%1» открыта.").arg(panel)
                                                      : tr("Панель «%1» закрыта.").arg(panel));
    }
    return false;
}

void Narrator::minimising() {
    m_announcer.say(tr("Окно свёрнуто."));
}

void Narrator::gameEnded() {
    m_announcer.say(tr("Игра окончена."));
}

void Narrator::sayKeys() {
    m_announcer.say(keysSentence(m_window));
}

void Narrator::registrationDone(const QString& typedName, const game::RegistrationAnswer& answer) {
    if (answer.refusal) {
        if (const QString why = registrationRefused(*answer.refusal, typedName); !why.isEmpty()) m_announcer.say(why);
        return;
    }
    m_announcer.say(tr("Зарегистрирован игрок %1, кредит %n долларов.", nullptr, answer.credit).arg(spokenName(typedName)));
}

void Narrator::stakeDone(const game::StakeAnswer& answer) {
    if (answer.refusal) {
        if (const QString why = stakeRefused(*answer.refusal, answer.credit); !why.isEmpty()) m_announcer.say(why);
        return;
    }
    if (answer.horse == 0) {
        m_announcer.say(tr("Ставка не сделана: лошадь не выбрана."));
        return;
    }
    m_announcer.say(
        tr("Ставка принята: %1, лошадь %2, %3. Кредит %n долларов.", nullptr, answer.credit)
            .arg(spokenName(QString::fromStdU16String(answer.name)), QString::number(answer.horse),
                 QString::number(answer.amount)));
}

void Narrator::raceMayHaveChanged() {
    const bool running = m_game.state().raceRunning();
    if (running == m_raceRunning) return;
    m_raceRunning = running;
    if (running) m_announcer.say(tr("Забег начался."));
    else {
        const QString behind = m_raceCaller ? m_raceCaller->behindTheWinner() : QString();
        QStringList parts{m_controls.label1->text() + QStringLiteral(".")};
        for (const QString& part : {behind, creditsOfEveryPlayer()})
            if (!part.isEmpty()) parts << part;
        m_announcer.say(parts.join(QStringLiteral(" ")));
    }
}

QString Narrator::creditsOfEveryPlayer() const {
    const game::GameState& s = m_game.state();
    QStringList credits;
    for (int p = 1; p <= s.nplayers; ++p)
        credits << tr("%1: %n долларов", nullptr, s.players[p].credit).arg(playerName(s.players[p]));
    return credits.isEmpty() ? QString() : credits.join(QStringLiteral(", ")) + QStringLiteral(".");
}
