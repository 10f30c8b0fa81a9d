// option_button.cpp: an option button in the colours of the panel it lies on.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "option_button.h"

#include <QKeyEvent>

OptionButton::OptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
    // Buttons paint with the button roles; an option button of the game has the panel's colours.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    setAutoFillBackground(true);
}

// The arrows go round the group in number order (the tab order), wrapping from the last to the
// first: Down and Right to the next, Up and Left to the one before. Qt would move by the buttons'
// places on the panel, where Down from the second horse leads nowhere.
void OptionButton::keyPressEvent(QKeyEvent* event) {
    bool forward = false;
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right: forward = true; break;
    case Qt::Key_Up:
    case Qt::Key_Left: break;
    default: QRadioButton::keyPressEvent(event); return;
    }
    OptionButton* next = neighbour(forward);
    if (!next) return;
    next->setFocus(Qt::OtherFocusReason);
    // An arrow chooses the option it moves to, even when none was chosen yet.
    if (!next->isChecked()) next->click();
}

OptionButton* OptionButton::neighbour(bool forward) const {
    for (QWidget* w = forward ? nextInFocusChain() : previousInFocusChain(); w && w != this;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        auto* option = qobject_cast<OptionButton*>(w);
        if (option && option->parentWidget() == parentWidget() && option->isEnabled()) return option;
    }
    return nullptr;
}
