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

// A screen reader speaks the control that takes the focus; everything else the game does (a player
// registered, a stake booked or refused and why, the race's start and its result) the narrator says
// through the announcer. It also says when a panel comes or goes, and the keys when the game starts.
class Narrator : public QObject {
    Q_OBJECT
public:
    Narrator(QWidget* window, const GameControls& controls, const game::Game& game);

    // After reg_command2_Click, with what it answered.
    void registrationDone(const QString& typedName, const game::RegistrationAnswer& answer);
    // After st_combo1_Click.
    void playerPicked();
    // After st_command1_Click, with what it answered: booked, refused and why, or, with no horse
    // chosen, the panel just closed.
    void stakeDone(const game::StakeAnswer& answer);
    // After Run1_Click and after each tick: the race's start and its end are said once each.
    void raceMayHaveChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sayKeys();
    QString creditsOfEveryPlayer() const;

    QWidget* m_window;
    const GameControls& m_controls;
    const game::Game& m_game;
    Announcer m_announcer;
    bool m_keysSaid = false;
    bool m_raceRunning = false;
};
