// narrator.h: what a blind player hears of the game: each step said once, when it happens.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <optional>

#include "announcer.h"
#include "game/game.h"
#include "game_controls.h"

class QWidget;
class RaceCaller;

// A player's name as it is said: blanks at its end are named, since they are not heard.
QString spokenName(const QString& name);

// A screen reader speaks the control that takes the focus; everything else the game does (a player
// registered, a stake booked or refused and why, the race's start and its result) the narrator says
// through the announcer. It also says when the information panel comes or goes, and the keys when asked.
class Narrator : public QObject {
    Q_OBJECT
public:
    Narrator(QWidget* window, const GameControls& controls, const game::Game& game);

    // After reg_command2_Click, with what it answered.
    void registrationDone(const QString& typedName, const game::RegistrationAnswer& answer);
    // After st_command1_Click, with what it answered: booked, refused and why, or, with no horse
    // chosen, the panel just closed.
    void stakeDone(const game::StakeAnswer& answer);
    // After Run1_Click and after each tick: the race's start and its end are said once each.
    void raceMayHaveChanged();

    // Before the window is minimised, and once the game has ended (the program goes a moment later).
    void minimising();
    void gameEnded();
    // The window's description, which a screen reader says with its name: what the game is, the
    // first step and the keys; once the commands are made.
    void describeWindow();
    // The keys of every command, now, when the player asks.
    void sayKeys();
    void say(const QString& sentence) { m_announcer.say(sentence); }
    Announcer& announcer() { return m_announcer; }
    // The order behind the winner comes into the result from the race caller.
    void setRaceCaller(const RaceCaller* caller) { m_raceCaller = caller; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString creditsOfEveryPlayer() const;

    QWidget* m_window;
    const GameControls& m_controls;
    const game::Game& m_game;
    Announcer m_announcer;
    const RaceCaller* m_raceCaller = nullptr;
    bool m_raceRunning = false;
    bool m_panelOpened = false;
};
