// window_adapter.cpp: each operation of the rules on the controls, and the pictures' start-up.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_adapter.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include "caption_label.h"
#include "commands.h"
#include "control_table.h"
#include "form1.h"
#include "name_list.h"
#include "panel.h"
#include "picture.h"
#include "pictures.h"
#include "scene_scale.h"
#include "wording.h"

namespace {

QString fromGameText(game::TextView text) {
    return QStringView(text.data(), static_cast<qsizetype>(text.size())).toString();
}

}  // namespace

WindowAdapter::WindowAdapter(Form1& window, const GameControls& controls) : m_window(window), m_controls(controls) {
    m_runnerLeftTwips.fill(game::kStartPos);
}

// Decoding a picture costs more than making its control, so only those the first frame shows (the
// background and the four runners) are decoded before it. A control's laid-out size is its
// picture's, so nothing moves when the others come.
void WindowAdapter::loadFirstPictures() {
    for (const ControlRow& row : controlTable()) {
        if (row.kind != ControlKind::Image) continue;
        auto* picture = m_window.findChild<Picture*>(QString::fromUtf8(row.name));
        const QString name = QString::fromUtf8(row.picture);
        if (picture->isVisibleTo(&m_window))
            picture->setPicture(m_window.pictureAtScale(name));
        else m_laterPictures.emplace_back(picture, name);
    }
}

void WindowAdapter::finishStartUp() {
    if (m_startUpFinished) return;
    m_startUpFinished = true;
    for (const auto& [picture, name] : m_laterPictures)
        picture->setPicture(m_window.pictureAtScale(name));
    m_laterPictures.clear();
    // Every icon size, and their double-size files on a dense screen: the window manager shows the icon
    // a moment after the window, which nobody sees.
    m_window.setWindowIcon(gameIcon());
}

// A window never exposed (on a workspace out of sight) paints no frame, yet its races need the
// cells and its information panel its pictures: whatever the rules do, the pictures are there.
const GameControls& WindowAdapter::ready() {
    finishStartUp();
    return m_controls;
}

CaptionLabel* WindowAdapter::label(game::Control label, int index) {
    const GameControls& c = ready();
    switch (label) {
    case game::Control::Label1: return c.label1;
    case game::Control::Label2: return c.label2.at(static_cast<size_t>(index));
    case game::Control::Label3: return c.label3.at(static_cast<size_t>(index));
    case game::Control::st_label2: return c.stLabel2;
    default: break;
    }
    qFatal("%s is not a label the rules write", game::controlName(label).data());
}

QWidget* WindowAdapter::widget(game::Control control) {
    const GameControls& c = ready();
    switch (control) {
    case game::Control::Frame1: return c.frame1;
    case game::Control::reg_frame: return c.regFrame;
    case game::Control::st_frame: return c.stFrame;
    case game::Control::reg_text1: return c.regText1;
    case game::Control::st_text1: return c.stText1;
    case game::Control::st_combo1: return c.stCombo1;
    default: break;
    }
    qFatal("the rules do not act on %s this way", game::controlName(control).data());
}

void WindowAdapter::setCaption(game::Control which, int index, game::TextView text) {
    label(which, index)->setText(fromGameText(text));
}

// The rules say what happened; the window words it.
void WindowAdapter::announceWinner(int horse) {
    label(game::Control::Label1, 0)->setText(winnerLine(horse));
}

void WindowAdapter::showCredit(int credit) {
    label(game::Control::st_label2, 0)->setText(creditLine(credit));
}

// The hot spot follows its command, which also guards the key and the assistive tools' press.
void WindowAdapter::enableHotSpot(game::Control hotSpot, bool enabled) {
    const GameControls& c = ready();
    if (hotSpot == game::Control::Stavka) c.stavka->setEnabled(enabled);
    else if (hotSpot == game::Control::reg_i) c.regI->setEnabled(enabled);
    else qFatal("%s is not a hot spot the rules switch", game::controlName(hotSpot).data());
}

void WindowAdapter::showPanel(game::Control panel, bool visible) {
    QWidget* frame = widget(panel);
    // Keys typed next must not land in a control nobody sees: the window takes the focus, and
    // typing then does nothing.
    if (!visible && frame->isAncestorOf(QApplication::focusWidget())) m_window.setFocus(Qt::OtherFocusReason);
    frame->setVisible(visible);
}

void WindowAdapter::placeRunner(int horse, int leftTwips, int cell) {
    const auto h = static_cast<size_t>(horse);
    ready();
    m_runnerLeftTwips.at(h) = leftTwips;
    if (cell != game::kKeepCell) m_runnerCell.at(h) = cell;
    moveRunner(h, cell);
}

void WindowAdapter::placeRunnersAgain() {
    for (size_t h = 1; h <= game::kHorses; ++h) moveRunner(h, m_runnerCell[h]);
}

// Runner h's left edge where the rules last put it, at the scene's scale, its top where it is, and
// the picture of the cell (kKeepCell: its own), in one change of its geometry.
void WindowAdapter::moveRunner(size_t horse, int cell) {
    const auto& elements = m_controls.horses[horse];
    Picture* runner = elements[0];
    const SceneScale& scale = m_window.sceneScale();
    const QPoint topLeft(scale.origin.x() + scale.pixels(m_runnerLeftTwips[horse]), runner->y());
    if (cell == game::kKeepCell) runner->move(topLeft);
    else runner->setPicture(elements.at(static_cast<size_t>(cell))->picture(), topLeft);
}

void WindowAdapter::scalePictures(bool resized) {
    for (const ControlRow& row : controlTable()) {
        if (row.kind != ControlKind::Image) continue;
        auto* picture = m_window.findChild<Picture*>(QString::fromUtf8(row.name));
        if (picture->picture().isNull()) continue;
        picture->setPicture(resized ? m_window.pictureAtScale(QString::fromUtf8(row.picture)) : picture->picture());
    }
}

// Switched on while it runs, the timer keeps its phase: restarting its 200 ms would let starts
// coming faster than that (a held key, an assistive tool pressing again and again) stop the race.
void WindowAdapter::switchTimer(bool on) {
    QTimer* timer = ready().timer1;
    if (!on) timer->stop();
    else if (!timer->isActive()) timer->start();
}

void WindowAdapter::appendName(game::Control list, game::TextView name) {
    Q_ASSERT(list == game::Control::st_combo1);
    ready().stCombo1->appendName(fromGameText(name));
}

void WindowAdapter::clearField(game::Control field) {
    if (field == game::Control::st_combo1) ready().stCombo1->clearChoice();
    // setText, not clear(): clear() keeps the undo history, and Ctrl+Z would bring back what an
    // earlier player typed.
    else ready().stText1->setText(QString());
}

void WindowAdapter::focusField(game::Control field) { widget(field)->setFocus(Qt::OtherFocusReason); }

void WindowAdapter::minimizeWindow() { m_window.showMinimized(); }

// At once: the timer stops before anything else can come, and from here on every event is ignored.
void WindowAdapter::endProgram() {
    ready().timer1->stop();
    emit m_window.programEnded();
}
