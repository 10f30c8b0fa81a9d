// narrator.h: what a blind player hears of the game: each step said once, when it happens.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <array>

#include "announcer.h"
#include "game/game.h"

class QWidget;
class RaceCaller;

// A player's name as it is said: blanks at its end are named, since they are not heard.
QString spokenName(const QString& name);

// A screen reader speaks the control that takes the focus; everything else the game does (a player
// registered, a stake booked or refused and why, the race's start and its result) the narrator says
// through the announcer. It also says when the information panel comes or goes, the keys when asked,
// and gives the window its description.
//
// The narrator is told, and reads nothing back: neither the rules' state nor a control. The window
// tells it the handlers' answers; the rules' window (WindowAdapter) tells it, as the rules ask for
// them, the few operations a player hears. Each call says at most one sentence, at once.
class Narrator : public QObject {
    Q_OBJECT
public:
    explicit Narrator(QWidget* window);

    // From the window, with what the handler answered.
    void registrationDone(const QString& typedName, const game::RegistrationAnswer& answer);
    void stakeDone(const game::StakeAnswer& answer);

    // From the rules' window, as the rules ask for them.
    void creditShown(int credit);               // st_label2: the player chosen in the name list
    void playerCreditShown(int slot, int credit);  // Label3(slot): a player's credit on the credits panel
    void winnerAnnounced(int horse);            // Label1: said with the credits when the race ends
    void informationShown(bool shown);          // Frame1 shown or hidden; called on a change only
    void raceTimerSwitched(bool on);            // Timer1: on, the race starts; off, it has ended
    void panelShown();                          // any panel shown
    void minimising();                          // Form1: before it is minimised
    void programEnded();                        // the game is over; the program goes a moment later

    // The window's description, which a screen reader says with its name: what the game is, the
    // first step and every key until the first panel shows; from then on, where the keys are.
    // Once the commands exist.
    void describeWindow();
    // The keys of every command, now, when the player asks.
    void sayKeys();
    void say(const QString& sentence) { m_announcer.say(sentence); }
    Announcer& announcer() { return m_announcer; }
    // The order behind the winner comes into the result from the race caller.
    void setRaceCaller(const RaceCaller* caller) { m_raceCaller = caller; }

    // "Клавиши: F1 — Информация, …": every command with its key, in the toolbar's order, named as
    // its hot spot is (a command without one by its own short name).
    static QString keysSentence();

private:
    QString creditsOfEveryPlayer() const;

    QWidget* m_window;
    Announcer m_announcer;
    const RaceCaller* m_raceCaller = nullptr;
    bool m_panelShown = false;
    bool m_raceRunning = false;
    int m_winner = 0;
    // The players as they registered, by slot (player 1 at 0), and the credits the panel shows.
    struct Player {
        QString name;
        int credit = 0;
    };
    std::array<Player, game::kMaxPlayers> m_players{};
    int m_playerCount = 0;
};
