// window_adapter.cpp: each operation of the rules on the scene's controls.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_adapter.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include "caption_label.h"
#include "commands.h"
#include "name_list.h"
#include "panel.h"
#include "race_caller.h"
#include "stage.h"
#include "state_signals.h"
#include "scene/controls.h"
#include "wording.h"

namespace {

QString fromGameText(game::TextView text) {
    return QStringView(text.data(), static_cast<qsizetype>(text.size())).toString();
}

}  // namespace

WindowAdapter::WindowAdapter(Stage& stage, const GameControls& controls, std::function<void()> ended)
    : m_stage(stage), m_controls(controls), m_ended(std::move(ended)) {}

// A window never exposed (on a workspace out of sight) paints no frame, yet its races need the
// cells and its information panel its pictures: the operations that show a picture finish the
// scene's start-up first, whatever came before. The others need no picture.
void WindowAdapter::needPictures() { m_stage.finishStartUp(); }

CaptionLabel* WindowAdapter::label(game::Control label, int index) {
    const GameControls& c = m_controls;
    switch (label) {
    case game::Control::Label1: return c.label1;
    case game::Control::Label2: return c.label2.at(static_cast<size_t>(index));
    case game::Control::Label3: return c.label3.at(static_cast<size_t>(index));
    case game::Control::st_label2: return c.stLabel2;
    default: break;
    }
    qFatal("%s is not a label the rules write", scene::name(scene::idOf(label, index)).data());
}

QWidget* WindowAdapter::widget(game::Control control) {
    const GameControls& c = m_controls;
    switch (control) {
    case game::Control::Frame1: return c.frame1;
    case game::Control::reg_frame: return c.regFrame;
    case game::Control::st_frame: return c.stFrame;
    case game::Control::reg_text1: return c.regText1;
    case game::Control::st_text1: return c.stText1;
    case game::Control::st_combo1: return c.stCombo1;
    default: break;
    }
    qFatal("the rules do not act on %s this way", scene::name(scene::idOf(control)).data());
}

void WindowAdapter::setCaption(game::Control which, int index, game::TextView text) {
    label(which, index)->setText(fromGameText(text));
    if (which == game::Control::st_label2) describeNameList(fromGameText(text));
}

// The rules say what happened; the window words it.
void WindowAdapter::announceWinner(int horse) {
    label(game::Control::Label1, 0)->setText(winnerLine(horse));
    if (m_raceCaller) m_raceCaller->raceWon(horse);
}

void WindowAdapter::showCredit(int credit) {
    label(game::Control::st_label2, 0)->setText(creditLine(credit));
    describeNameList(creditLine(credit));
}

// The chosen player's credit line is the name list's description: a screen reader says it as it
// changes while the list has the focus, and again on "where am I". Emptied first, so that the same
// line for another player is a change too.
void WindowAdapter::describeNameList(const QString& creditLine) {
    // The list's text field has the focus once a name is chosen: it carries the line too.
    for (QWidget* list : {static_cast<QWidget*>(m_controls.stCombo1), static_cast<QWidget*>(m_controls.stCombo1->lineEdit())}) {
        list->setAccessibleDescription(QString());
        list->setAccessibleDescription(creditLine);
    }
}

// The hot spot follows its command, which also guards the key and the assistive tools' press.
void WindowAdapter::enableHotSpot(game::Control hotSpot, bool enabled) {
    const GameControls& c = m_controls;
    if (hotSpot == game::Control::Stavka) c.stavka->setEnabled(enabled);
    else if (hotSpot == game::Control::reg_i) c.regI->setEnabled(enabled);
    else qFatal("%s is not a hot spot the rules switch", scene::name(scene::idOf(hotSpot)).data());
}

bool WindowAdapter::panelShown(game::Control panel) const {
    switch (panel) {
    case game::Control::Frame1: return m_frame1Shown;
    case game::Control::reg_frame: return m_regFrameShown;
    case game::Control::st_frame: return m_stFrameShown;
    default: break;
    }
    qFatal("%s is not a panel", scene::name(scene::idOf(panel)).data());
}

void WindowAdapter::showPanel(game::Control panel, bool visible) {
    if (visible) needPictures();
    QWidget* frame = widget(panel);
    if (panel == game::Control::Frame1) m_frame1Shown = visible;
    if (panel == game::Control::reg_frame) m_regFrameShown = visible;
    if (panel == game::Control::st_frame) m_stFrameShown = visible;
    // Keys typed next must not land in a control nobody sees: the window takes the focus, and
    // typing then does nothing.
    if (!visible && frame->isAncestorOf(QApplication::focusWidget())) m_stage.host().setFocus(Qt::OtherFocusReason);
    // New to assistive technologies first, so that the states sent as it shows are the new objects'.
    if (visible) renewForAssistiveTechnology(frame);
    frame->setVisible(visible);
    QList<QWidget*> runners;
    for (int h = 1; h <= game::kHorses; ++h) runners << m_controls.horses[size_t(h)][0];
    setRunnersUnderPanel(runners, m_frame1Shown || m_regFrameShown || m_stFrameShown);
}

void WindowAdapter::placeRunner(int horse, int leftTwips, int cell) {
    if (cell != game::kKeepCell) needPictures();
    m_stage.placeRunner(horse, leftTwips, cell);
}

void WindowAdapter::placeRunners(const std::array<int16_t, game::kHorses + 1>& leftTwips, int count, int cell) {
    game::WindowOps::placeRunners(leftTwips, count, cell);
    if (m_raceCaller) m_raceCaller->runnersMoved(leftTwips, count);
}

// Switched on while it runs, the timer keeps its phase: restarting its 200 ms would let starts
// coming faster than that (a held key, an assistive tool pressing again and again) stop the race.
void WindowAdapter::switchTimer(bool on) {
    QTimer* timer = m_controls.timer1;
    if (!on) timer->stop();
    else if (!timer->isActive()) {
        timer->start();
        if (m_raceCaller) m_raceCaller->raceStarted();
    }
}

void WindowAdapter::appendName(game::Control list, game::TextView name) {
    Q_ASSERT(list == game::Control::st_combo1);
    m_controls.stCombo1->appendName(fromGameText(name));
}

void WindowAdapter::clearField(game::Control field) {
    if (field == game::Control::st_combo1) m_controls.stCombo1->clearChoice();
    // setText, not clear(): clear() keeps the undo history, and Ctrl+Z would bring back what an
    // earlier player typed.
    else m_controls.stText1->setText(QString());
}

void WindowAdapter::focusField(game::Control field) { widget(field)->setFocus(Qt::OtherFocusReason); }

void WindowAdapter::minimizeWindow() { m_stage.host().showMinimized(); }

// At once: the timer stops before anything else can come, and from here on every event is ignored.
void WindowAdapter::endProgram() {
    m_controls.timer1->stop();
    m_ended();
}
