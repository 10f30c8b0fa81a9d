// enter_key_filter.cpp: the one place where Enter is turned into a button's click.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "enter_key_filter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>

EnterKeyFilter::EnterKeyFilter(QWidget* window, QAbstractButton* defaultButton)
    : QObject(window), m_window(window), m_defaultButton(defaultButton) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool EnterKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    if (QApplication::activePopupWidget()) return false;
    auto* target = qobject_cast<QWidget*>(watched);
    if (!target || target->window() != m_window) return false;

    if (auto* focused = qobject_cast<QPushButton*>(m_window->focusWidget()); focused && focused->isVisible()) {
        focused->click();
        return true;
    }
    if (m_defaultButton->isVisible() && m_defaultButton->isEnabled()) {
        m_defaultButton->click();
        return true;
    }
    // Told once, where the key first arrives: an Enter the focused control ignores goes on to its parents.
    const QWidget* focused = m_window->focusWidget();
    if (target != (focused ? focused : m_window)) return false;
    const bool inList = focused && (qobject_cast<const QComboBox*>(focused) || qobject_cast<const QComboBox*>(focused->parentWidget()));
    if (!inList && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) emit pressedNothing();
    return false;
}
