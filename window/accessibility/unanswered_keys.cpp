// unanswered_keys.cpp: the reasons a key does nothing, and when to say them.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "unanswered_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "announcer.h"
#include "commands.h"
#include "stage.h"

UnansweredKeys::UnansweredKeys(Stage& stage, Announcer& announcer)
    : QObject(&stage.host()), m_window(&stage.host()), m_stage(stage), m_announcer(announcer) {
    qApp->installEventFilter(this);
}

bool UnansweredKeys::shown(scene::Id panel) const {
    return m_stage.control(panel)->isVisible();
}

bool UnansweredKeys::panelOpen() const {
    return shown(scene::Id::Frame1) || shown(scene::Id::reg_frame) || shown(scene::Id::st_frame);
}

QString UnansweredKeys::whyClosed(const Command& command) const {
    if (command.isEnabled()) return {};
    switch (command.row().id) {
    case CommandId::Stakes: return tr("Ставки закрыты до конца забега.");
    case CommandId::Registration: return tr("Регистрация закрыта: игра уже началась.");
    default: return {};
    }
}

// Escape closes nothing, and Enter presses nothing here: what does instead, by the panel open.
QString UnansweredKeys::whyEscapeOrEnter(bool enter) const {
    if (shown(scene::Id::st_frame) && enter) return tr("Ставку делает кнопка Ok: до неё — клавишей Tab.");
    if (shown(scene::Id::reg_frame) || shown(scene::Id::st_frame)) return tr("Панель закрывает кнопка «Отменить».");
    if (shown(scene::Id::Frame1)) return tr("Правила закрывает F1.");
    return tr("Открытых панелей нет.");
}

QString UnansweredKeys::whyNowhereToTab() const {
    return tr("Полей нет: F2 — регистрация, F3 — ставки, F6 — клавиши.");
}

void UnansweredKeys::enterPressedNothing() {
    m_announcer.say(whyEscapeOrEnter(true));
}

void UnansweredKeys::startDuringARace() {
    m_announcer.say(tr("Забег уже идёт."));
}

// Keys that reach a control or the window itself: a command's key reaches them only while the
// command is closed; Tab only when there is nowhere to go.
bool UnansweredKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* target = qobject_cast<QWidget*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!target || target->window() != m_window || key->isAutoRepeat() || QApplication::activePopupWidget()) return false;
    // Once, where the key first arrives: a key the focused control ignores goes on to its parents.
    if (target != (m_window->focusWidget() ? m_window->focusWidget() : m_window)) return false;
    QString why;
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) why = whyEscapeOrEnter(false);
    else if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && target == m_window && !panelOpen())
        why = whyNowhereToTab();
    else
        for (const Command* command : m_window->findChildren<Command*>())
            if (command->shortcut() == QKeySequence(key->keyCombination())) why = whyClosed(*command);
    if (!why.isEmpty()) m_announcer.say(why);
    return false;
}
