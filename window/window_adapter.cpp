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
#include "narrator.h"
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

WindowAdapter::WindowAdapter(Stage& stage, QTimer& timer1, std::function<void()> ended)
    : m_stage(stage), m_timer1(timer1), m_ended(std::move(ended)) {}

// A window never exposed (on a workspace out of sight) paints no frame, yet its races need the
// cells and its information panel its pictures: the operations that show a picture finish the
// scene's start-up first, whatever came before. The others need no picture.
void WindowAdapter::needPictures() { m_stage.finishStartUp(); }

// Label1, Label2(0..3), Label3(0..3), st_label2: another control is a fault of the rules.
CaptionLabel* WindowAdapter::label(game::Control label, int index) const {
    return m_stage.control<CaptionLabel>(scene::idOf(label, index));
}

// A credit is a number, written as the rules write it.
void WindowAdapter::setCaption(game::Control which, int index, game::TextView text) {
    const QString caption = fromGameText(text);
    label(which, index)->setCaption(caption);
    if (which == game::Control::st_label2) describeNameList(caption);
    if (which == game::Control::Label3 && m_narrator) m_narrator->playerCreditShown(index, caption.toInt());
}

// The rules say what happened; the window words it.
void WindowAdapter::announceWinner(int horse) {
    label(game::Control::Label1, 0)->setCaption(winnerLine(horse));
    if (m_narrator) m_narrator->winnerAnnounced(horse);
    if (m_raceCaller) m_raceCaller->raceWon(horse);
}

void WindowAdapter::showCredit(int credit) {
    label(game::Control::st_label2, 0)->setCaption(creditLine(credit));
    describeNameList(creditLine(credit));
    if (m_narrator) m_narrator->creditShown(credit);
}

// The chosen player's credit line is also the name list's description, which a screen reader says
// on "where am I" with the list's label and the name; its text field, which "where am I" reads once
// a name is chosen, carries the line too.
void WindowAdapter::describeNameList(const QString& creditLine) {
    auto* list = m_stage.control<NameList>(scene::idOf(game::Control::st_combo1));
    list->setAccessibleDescription(creditLine);
    list->lineEdit()->setAccessibleDescription(creditLine);
}

// The hot spot follows its command, which also guards the key and the assistive tools' press.
void WindowAdapter::enableHotSpot(game::Control hotSpot, bool enabled) {
    const scene::Id id = scene::idOf(hotSpot);
    for (Command* command : m_commands)
        if (command->row().hotSpot == id) return command->setEnabled(enabled);
    qFatal("%s is not a hot spot the rules switch", scene::name(id).data());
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
    auto* frame = m_stage.control<Panel>(scene::idOf(panel));
    const bool informationChanged = panel == game::Control::Frame1 && m_frame1Shown != visible;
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
    for (int h = 1; h <= game::kHorses; ++h) runners << m_stage.control(scene::runner(h));
    setRunnersUnderPanel(runners, m_frame1Shown || m_regFrameShown || m_stFrameShown);
    if (informationChanged && m_narrator) m_narrator->informationShown(visible);
    if (visible && m_narrator) m_narrator->panelShown();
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
    if (!on) m_timer1.stop();
    else if (!m_timer1.isActive()) {
        m_timer1.start();
        if (m_raceCaller) m_raceCaller->raceStarted();
    }
    if (m_narrator) m_narrator->raceTimerSwitched(on);
}

void WindowAdapter::appendName(game::Control list, game::TextView name) {
    m_stage.control<NameList>(scene::idOf(list))->appendName(fromGameText(name));
}

void WindowAdapter::clearField(game::Control field) {
    if (field == game::Control::st_combo1) m_stage.control<NameList>(scene::idOf(field))->clearChoice();
    // setText, not clear(): clear() keeps the undo history, and Ctrl+Z would bring back what an
    // earlier player typed.
    else m_stage.control<QLineEdit>(scene::idOf(field))->setText(QString());
}

void WindowAdapter::focusField(game::Control field) {
    m_stage.control(scene::idOf(field))->setFocus(Qt::OtherFocusReason);
}

void WindowAdapter::minimizeWindow() { m_stage.host().showMinimized(); }

// At once: the timer stops before anything else can come, and from here on every event is ignored.
void WindowAdapter::endProgram() {
    m_timer1.stop();
    m_ended();
}
