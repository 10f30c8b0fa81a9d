// narrator.cpp: the sentences a blind player hears, in the game's language.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "narrator.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QStringList>

#include "commands.h"
#include "race_caller.h"
#include "wording.h"

// Blanks at the end of a name are heard as nothing: "Ann" and "Ann " would sound the same.
QString spokenName(const QString& name) {
    qsizetype blanks = 0;
    while (blanks < name.size() && name[name.size() - 1 - blanks].isSpace()) ++blanks;
    if (blanks == 0 || blanks == name.size()) return name;
    //: A player's name (%1) whose end has blanks, which are not heard: how many (%n).
    return Narrator::tr("%1, пробелов в конце: %n", nullptr, int(blanks)).arg(name.left(name.size() - blanks));
}

namespace {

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

Narrator::Narrator(QWidget* window) : QObject(window), m_window(window), m_announcer(window) {}

QString Narrator::keysSentence() {
    QStringList keys;
    for (const CommandRow& row : commandTable()) {
        const QString name = row.hotSpot ? hotSpotName(*row.hotSpot) : QCoreApplication::translate("Form1", row.keyName);
        //: Format only: a key (%1, "F1") and the name of its toolbar button or command (%2,
        //: "Information"), one item of the list of keys.
        keys << tr("%1 — %2").arg(QKeySequence(row.key).toString(QKeySequence::NativeText), name);
    }
    //: %1 is the list of every key with its button, joined as the list separator says.
    return tr("Клавиши: %1.").arg(joined(keys));
}

// At the start the description tells everything, said with the window's name as the screen reader
// first reads it (a sentence said beside it would cut it off). Once a panel has shown, the focus
// comes back to the window after each panel, and its description is said each time: it shrinks to
// where the keys are. It changes while the focus is in the panel, so the change is not said.
void Narrator::describeWindow() {
    //: The window's description at the start, said with its name: %1 is the sentence of the keys.
    const QString first = tr("Ставки на скачки, до четырёх игроков. Сначала регистрация. %1").arg(keysSentence());
    m_window->setAccessibleDescription(m_panelShown ? tr("Клавиши — F6.") : first);
}

void Narrator::panelShown() {
    if (m_panelShown) return;
    m_panelShown = true;
    describeWindow();
}

void Narrator::minimising() {
    m_announcer.say(tr("Окно свёрнуто."));
}

void Narrator::programEnded() {
    m_announcer.say(tr("Игра окончена."));
}

void Narrator::sayKeys() {
    m_announcer.say(keysSentence());
}

void Narrator::registrationDone(const QString& typedName, const game::RegistrationAnswer& answer) {
    if (answer.refusal) {
        if (const QString why = registrationRefused(*answer.refusal, typedName); !why.isEmpty()) m_announcer.say(why);
        return;
    }
    m_players.at(static_cast<size_t>(answer.player - 1)) = {typedName, answer.credit};
    m_playerCount = answer.player;
    m_announcer.say(tr("Зарегистрирован игрок %1, кредит %n долларов.", nullptr, answer.credit).arg(spokenName(typedName)));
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
    //: Joined sentence, short, as it is heard after every stake: %1 is the player's name, %2 the
    //: horse (1 to 4), %3 the stake, a bare number, and %4 the credit left, an amount of dollars
    //: already worded ("1500 dollars").
    m_announcer.say(tr("Ставка принята: %1, лошадь %2, %3. Кредит %4.")
                        .arg(spokenName(QString::fromStdU16String(answer.name)), QString::number(answer.horse),
                             QString::number(answer.amount), dollars(answer.credit)));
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
    else {
        // The order behind the winner, from the race caller, comes before the credits.
        QStringList after;
        if (m_raceCaller) after << m_raceCaller->behindTheWinner();
        after << creditsOfEveryPlayer();
        after.removeAll(QString());
        //: Format only, said when a race ends: the winner line (%1, "Horse 2 wins") and then the
        //: order behind it and every player's credit (%2, "Then 3, 1, 4. Ann: 500 dollars, Bob: 2000 dollars.").
        m_announcer.say(tr("%1. %2").arg(winnerLine(m_winner), after.join(u' ')));
    }
}

QString Narrator::creditsOfEveryPlayer() const {
    QStringList credits;
    for (int p = 0; p < m_playerCount; ++p)
        //: One item of the list of credits said when a race ends: the player's name (%1) and credit.
        credits << tr("%1: %n долларов", nullptr, m_players[p].credit).arg(spokenName(m_players[p].name));
    //: The end of the list of credits said when a race ends (%1): the sentence's full stop.
    return credits.isEmpty() ? QString() : tr("%1.").arg(joined(credits));
}
