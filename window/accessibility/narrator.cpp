// narrator.cpp: the sentences a blind player hears, in the game's language.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "narrator.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QStringList>

#include "commands.h"
#include "wording.h"

namespace {

// Nothing is said once the program has ended: no one is there to hear it.
QString registrationRefused(game::RegistrationRefusal refusal, const QString& name) {
    switch (refusal) {
    case game::RegistrationRefusal::ProgramEnded: return {};
    case game::RegistrationRefusal::EmptyName: return Narrator::tr("Регистрация не принята: введите имя.");
    case game::RegistrationRefusal::NameTaken:
        return Narrator::tr("Регистрация не принята: игрок %1 уже есть.").arg(name);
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

Narrator::Narrator(QWidget* window) : QObject(window), m_window(window), m_announcer(window) {
    window->installEventFilter(this);
}

// The keys, once the window is active: a screen reader follows the active window only, and it has
// just said the window's name.
bool Narrator::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::WindowActivate && !m_keysSaid) sayKeys();
    return false;
}

// Every toolbar command with its key, in the toolbar's order, as the hot spots name them.
void Narrator::sayKeys() {
    m_keysSaid = true;
    QStringList keys;
    for (const CommandRow& row : commandTable()) {
        if (!row.hotSpot) continue;
        keys << tr("%1 — %2").arg(QKeySequence(row.key).toString(QKeySequence::NativeText), hotSpotName(*row.hotSpot));
    }
    m_announcer.say(tr("Клавиши: %1.").arg(keys.join(QStringLiteral(", "))));
}

void Narrator::registrationDone(const QString& typedName, const game::RegistrationAnswer& answer) {
    if (answer.refusal) {
        if (const QString why = registrationRefused(*answer.refusal, typedName); !why.isEmpty()) m_announcer.say(why);
        return;
    }
    m_players.at(static_cast<size_t>(answer.player - 1)) = {typedName, answer.credit};
    m_playerCount = answer.player;
    m_announcer.say(tr("Зарегистрирован игрок %1, кредит %n долларов.", nullptr, answer.credit).arg(typedName));
}

// The screen reader says the name the list now shows; the credit line beside it changes unfocused.
void Narrator::creditShown(int credit) {
    m_announcer.say(creditLine(credit));
}

void Narrator::playerCreditShown(int slot, int credit) {
    m_players.at(static_cast<size_t>(slot)).credit = credit;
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
        tr("Ставка принята: %1, лошадь %2, %3 долларов. Остался кредит %n долларов.", nullptr, answer.credit)
            .arg(QString::fromStdU16String(answer.name), QString::number(answer.horse),
                 QString::number(answer.amount)));
}

void Narrator::winnerAnnounced(int horse) {
    m_winner = horse;
}

// The information panel has no caption of its own: it is called by its button's words.
void Narrator::informationShown(bool shown) {
    const QString panel = hotSpotName(scene::Id::i_inf_0);
    m_announcer.say(shown ? tr("Панель «%1» открыта.").arg(panel) : tr("Панель «%1» закрыта.").arg(panel));
}

// The rules start the timer again at a start during a race: the start is said once.
void Narrator::raceTimerSwitched(bool on) {
    if (on == m_raceRunning) return;
    m_raceRunning = on;
    if (on) m_announcer.say(tr("Забег начался."));
    else m_announcer.say(tr("%1. %2").arg(winnerLine(m_winner), creditsOfEveryPlayer()));
}

QString Narrator::creditsOfEveryPlayer() const {
    QStringList credits;
    for (int p = 0; p < m_playerCount; ++p)
        credits << tr("%1: %n долларов", nullptr, m_players[p].credit).arg(m_players[p].name);
    return credits.isEmpty() ? QString() : credits.join(QStringLiteral(", ")) + QStringLiteral(".");
}
