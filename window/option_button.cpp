// option_button.cpp: an option button in the colours of the panel it lies on.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "option_button.h"

#include <QApplication>
#include <QKeyEvent>

OptionButton::OptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
    // Buttons paint with the button roles; an option button of the game has the panel's colours.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    setAutoFillBackground(true);
}

void OptionButton::keyPressEvent(QKeyEvent* event) {
    QRadioButton::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        break;
    default:
        return;
    }
    auto* next = qobject_cast<OptionButton*>(QApplication::focusWidget());
    if (next && next != this && next->parentWidget() == parentWidget() && !next->isChecked()) next->click();
}
