// race_caller.cpp: the race caller's sentences, when they are due and when the player asks.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "race_caller.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

#include "announcer.h"
#include "stage.h"

RaceCaller::RaceCaller(Stage& stage, Announcer& announcer)
    : QObject(&stage.host()), m_stage(stage), m_announcer(announcer) {
    qApp->installEventFilter(this);
    nameRunners();
}

// A key the player presses is answered by the screen reader (its echo, the control it reaches):
// a call then waits.
bool RaceCaller::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::KeyPress) m_sinceKey.start();
    return false;
}

bool RaceCaller::quiet() const {
    const bool keyLongAgo = !m_sinceKey.isValid() || m_sinceKey.elapsed() >= m_quietMs;
    return keyLongAgo && m_announcer.msSinceLastSaid() >= m_quietMs;
}

void RaceCaller::raceStarted() {
    m_watch.start();
    nameRunners();
}

void RaceCaller::runnersMoved(const std::array<int16_t, game::kHorses + 1>& leftTwips, int count) {
    if (!m_watch.running()) return;
    const RaceOrder before = m_watch.order();
    const auto call = m_watch.tick(leftTwips, count, quiet());
    if (m_watch.order() != before) nameRunners();
    if (call) m_announcer.say(callWords(*call));
}

void RaceCaller::raceWon(int horse) {
    m_watch.finish(horse);
    nameRunners();
}

// Each runner as what it is: its horse and, from the first start on, its place.
void RaceCaller::nameRunners() {
    for (int h = 1; h <= game::kHorses; ++h) {
        QWidget* runner = m_stage.control(scene::runner(h));
        const int place = m_watch.placeOf(h);
        runner->setAccessibleName(place == 0 ? tr("Лошадь %1").arg(h) : tr("Лошадь %1, место %2").arg(h).arg(place));
    }
}

QString RaceCaller::orderWords(const RaceOrder& order, size_t from) {
    QStringList horses;
    for (size_t i = from; i < order.size(); ++i) horses << QString::number(order[i]);
    return horses.join(QStringLiteral(", "));
}

QString RaceCaller::callWords(const RaceCall& call) {
    switch (call.kind) {
    case RaceCall::Kind::Leader: return tr("Ведёт лошадь %1.").arg(call.order[0]);
    case RaceCall::Kind::Halfway: return tr("Половина дистанции: %1.").arg(orderWords(call.order));
    }
    return {};
}

QString RaceCaller::behindTheWinner() const {
    if (!m_watch.finished()) return {};
    return tr("Следом: %1.").arg(orderWords(m_watch.order(), 1));
}

QString RaceCaller::raceNow() const {
    if (m_watch.running())
        return tr("Ведёт лошадь %1. Порядок: %2.").arg(m_watch.order()[0]).arg(orderWords(m_watch.order()));
    if (m_watch.finished())
        return tr("Последний забег: победила лошадь %1. Следом: %2.")
            .arg(m_watch.winner())
            .arg(orderWords(m_watch.order(), 1));
    return tr("Забегов ещё не было.");
}
