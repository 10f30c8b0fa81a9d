// enter_key_filter.h: Enter and Return in the window, as a default button would take them.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QAbstractButton;
class QWidget;

// Outside a dialog Qt has no default button, so the window takes Enter itself, once for all its
// controls: Enter clicks the button that has the focus, otherwise the default button while it is
// shown. An open list popup keeps its own Enter. Escape is left alone: the game has no cancel button.
class EnterKeyFilter : public QObject {
    Q_OBJECT
public:
    // Installs itself on the application for as long as it lives.
    EnterKeyFilter(QWidget* window, QAbstractButton* defaultButton);

signals:
    // Enter came to the window and pressed nothing: no button has the focus, the default button is
    // hidden, and the focus is not in a list (which keeps its own Enter). An auto-repeated Enter
    // is not told again.
    void pressedNothing();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    QAbstractButton* m_defaultButton;
};
