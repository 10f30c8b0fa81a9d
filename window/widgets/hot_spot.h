// hot_spot.h: an invisible control over a painted toolbar button that receives the mouse.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QWidget>

class HotSpot : public QWidget {
    Q_OBJECT
public:
    // The tooltip is shown as given (the game's tooltips have a blank at both ends); its words are
    // the accessible name, so a screen reader announces the button the picture shows.
    HotSpot(const QString& toolTip, QWidget* parent);

    // The key of the hot spot's command, which assistive tools tell the user.
    void setKeyBinding(const QKeySequence& key) { m_keyBinding = key; }
    QKeySequence keyBinding() const { return m_keyBinding; }

    // An assistive tool pressed the hot spot (its accessible press action). Ignored while disabled,
    // as the mouse is.
    void pressByAssistant();

signals:
    // The left button pressed and released on the hot spot.
    void clicked();
    // The release of any button that was pressed on the hot spot, wherever the pointer is by then.
    void mouseUp(Qt::MouseButton button);
    // The press action of an assistive tool, standing for the hot spot's mouse event.
    void pressedByAssistant();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Qt::MouseButtons m_pressed;
    // The second press of a double click raises MouseUp on its release but no second Click.
    bool m_doubleClick = false;
    QKeySequence m_keyBinding;
};
