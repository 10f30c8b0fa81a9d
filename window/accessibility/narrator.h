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

// A screen reader speaks the control that takes the focus; everything else the game does (a player
// registered, a stake booked or refused and why, the race's start and its result) the narrator says
// through the announcer. It also says when the information panel comes or goes, and the keys when
// the game starts.
//
// The narrator is told, and reads nothing back: neither the rules' state nor a control. The window
// tells it the handlers' answers; the rules' window (WindowAdapter) tells it, as the rules ask for
// them, the few operations a player hears. Each call says at most one sentence, at once.
class Narrator : public QObject {
    Q_OBJECT
public:
    // Says the keys once `window` is first active.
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sayKeys();
    QString creditsOfEveryPlayer() const;

    QWidget* m_window;
    Announcer m_announcer;
    bool m_keysSaid = false;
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
