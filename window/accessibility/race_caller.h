// race_caller.h: the race told to a blind player as it runs, and on request; the runners named in the accessible tree.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>

#include "game/state.h"
#include "race_watch.h"

class Announcer;
class Stage;

// Told by the window's adapter what the rules do to the runners, it calls the race as a race caller
// would: the new leader when the lead changes, the order at the half, politely: a call waits until
// the player has pressed no key and heard nothing else for a moment. Each runner reads in the
// accessible tree as its horse and its place. The result is said by the narrator, with the order
// behind the winner that this caller gives it.
class RaceCaller : public QObject {
    Q_OBJECT
public:
    RaceCaller(Stage& stage, Announcer& announcer);

    void raceStarted();
    void runnersMoved(const std::array<int16_t, game::kHorses + 1>& leftTwips, int count);
    void raceWon(int horse);

    // The answer to the race key: who leads and the order now; between races the last result.
    QString raceNow() const;
    // The horses behind the winner of the last race, as a sentence; empty before the first race.
    QString behindTheWinner() const;

    // The sentences, for the words alone.
    static QString callWords(const RaceCall& call);
    static QString orderWords(const RaceOrder& order, size_t from = 0);

    // How long the player must have pressed no key and heard nothing before a call; tests that
    // drive the clock themselves set it to 0.
    void setQuietMs(qint64 ms) { m_quietMs = ms; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool quiet() const;
    void nameRunners();

    Stage& m_stage;
    Announcer& m_announcer;
    RaceWatch m_watch;
    QElapsedTimer m_sinceKey;
    qint64 m_quietMs = 1500;  // long enough for a screen reader to finish a short sentence
};
