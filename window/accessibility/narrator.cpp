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
#include "panel.h"

namespace {

QString playerName(const game::Player& player) {
    return QString::fromStdU16String(player.name);
}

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

Narrator::Narrator(QWidget* window, const GameControls& controls, const game::Game& game)
    : QObject(window), m_window(window), m_controls(controls), m_game(game), m_announcer(window) {
    window->installEventFilter(this);
    controls.frame1->installEventFilter(this);
}

// The keys, once the window is active: a screen reader follows the active window only, and it has
// just said the window's name.
bool Narrator::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::WindowActivate && !m_keysSaid) sayKeys();
    // Not when the whole window is minimised or comes back: the panel itself stays as it was.
    const bool shownOrHidden = event->type() == QEvent::Show || event->type() == QEvent::Hide;
    if (watched == m_controls.frame1 && shownOrHidden && !event->spontaneous()) {
        const QString panel = m_controls.frame1->accessibleName();
        m_announcer.say(event->type() == QEvent::Show ? tr("Панель «%1» открыта.").arg(panel)
                                                      : tr("Панель «%1» закрыта.").arg(panel));
    }
    return false;
}

// Every toolbar command with its key, in the toolbar's order, as the hot spots name them.
void Narrator::sayKeys() {
    m_keysSaid = true;
    QStringList keys;
    for (const Command* command : m_window->findChildren<Command*>()) {
        if (!command->hotSpot()) continue;
        //: Format only: a key (%1, "F1") and the name of its toolbar button (%2, "Information"),
        //: one item of the list said at the start.
        keys << tr("%1 — %2").arg(command->shortcut().toString(QKeySequence::NativeText),
                                  command->hotSpot()->accessibleName());
    }
    //: %1 is the list of every key with its button, joined as the list separator says.
    m_announcer.say(tr("Клавиши: %1.").arg(joined(keys)));
}

void Narrator::registrationDone(const QString& typedName, const game::RegistrationAnswer& answer) {
    if (answer.refusal) {
        if (const QString why = registrationRefused(*answer.refusal, typedName); !why.isEmpty()) m_announcer.say(why);
        return;
    }
    m_announcer.say(tr("Зарегистрирован игрок %1, кредит %n долларов.", nullptr, answer.credit).arg(typedName));
}

// The screen reader says the name the list now shows; the credit line beside it changes unfocused.
void Narrator::playerPicked() {
    const game::GameState& s = m_game.state();
    if (s.cur < 1 || s.cur > s.nplayers) return;
    // Not the panel's credit line, which keeps one plural form for every number in Russian.
    //: Said when a name is chosen in the stakes panel's list: that player's credit.
    m_announcer.say(tr("Ваш кредит: %n долларов", nullptr, s.players[s.cur].credit));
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

void Narrator::raceMayHaveChanged() {
    const bool running = m_game.state().raceRunning();
    if (running == m_raceRunning) return;
    m_raceRunning = running;
    if (running) m_announcer.say(tr("Забег начался."));
    //: Format only, said when a race ends: the winner line (%1, "Horse 2 wins") and then every
    //: player's credit (%2, "Ann: 500 dollars, Bob: 2000 dollars.").
    else m_announcer.say(tr("%1. %2").arg(m_controls.label1->text(), creditsOfEveryPlayer()));
}

QString Narrator::creditsOfEveryPlayer() const {
    const game::GameState& s = m_game.state();
    QStringList credits;
    for (int p = 1; p <= s.nplayers; ++p)
        //: One item of the list of credits said when a race ends: the player's name (%1) and credit.
        credits << tr("%1: %n долларов", nullptr, s.players[p].credit).arg(playerName(s.players[p]));
    //: The end of the list of credits said when a race ends (%1): the sentence's full stop.
    return credits.isEmpty() ? QString() : tr("%1.").arg(joined(credits));
}
