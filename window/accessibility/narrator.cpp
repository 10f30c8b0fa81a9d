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

// An amount in dollars with the word in the number's plural form, for the sentences that hold two.
QString dollars(int amount) {
    //: An amount of play dollars inside a sentence, as in "Stake booked: Ann, horse 2, 500 dollars.".
    return Narrator::tr("%n долларов", nullptr, amount);
}

// The items of a list said in one sentence: the keys, the players' credits.
QString joined(const QStringList& items) {
    //: Between the items of a list said in one sentence ("F1 — Information, F2 — Registration"):
    //: the comma and the blank after it, as the language writes them.
    return items.join(Narrator::tr(", "));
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
        //: Format only: a key (%1, "F1") and the name of its toolbar button (%2, "Information"),
        //: one item of the list said at the start.
        keys << tr("%1 — %2").arg(QKeySequence(row.key).toString(QKeySequence::NativeText), hotSpotName(*row.hotSpot));
    }
    //: %1 is the list of every key with its button, joined as the list separator says.
    m_announcer.say(tr("Клавиши: %1.").arg(joined(keys)));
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

// The screen reader says the credit of the name the list now shows; the credit line beside it
// changes unfocused. Not the line's own words, which keep one plural form for every number in Russian.
void Narrator::creditShown(int credit) {
    //: Said when a name is chosen in the stakes panel's list: that player's credit.
    m_announcer.say(tr("Ваш кредит: %n долларов", nullptr, credit));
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
    //: Joined sentence: %1 is the player's name, %2 the horse (1 to 4), %3 the stake and %4 the
    //: credit left, each an amount of dollars already worded ("500 dollars").
    m_announcer.say(tr("Ставка принята: %1, лошадь %2, %3. Остался кредит %4.")
                        .arg(QString::fromStdU16String(answer.name), QString::number(answer.horse),
                             dollars(answer.amount), dollars(answer.credit)));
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
    //: Format only, said when a race ends: the winner line (%1, "Horse 2 wins") and then every
    //: player's credit (%2, "Ann: 500 dollars, Bob: 2000 dollars.").
    else m_announcer.say(tr("%1. %2").arg(winnerLine(m_winner), creditsOfEveryPlayer()));
}

QString Narrator::creditsOfEveryPlayer() const {
    QStringList credits;
    for (int p = 0; p < m_playerCount; ++p)
        //: One item of the list of credits said when a race ends: the player's name (%1) and credit.
        credits << tr("%1: %n долларов", nullptr, m_players[p].credit).arg(m_players[p].name);
    //: The end of the list of credits said when a race ends (%1): the sentence's full stop.
    return credits.isEmpty() ? QString() : tr("%1.").arg(joined(credits));
}
