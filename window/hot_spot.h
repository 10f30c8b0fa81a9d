// hot_spot.h: an invisible control over a painted toolbar button that receives the mouse.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class HotSpot : public QWidget {
    Q_OBJECT
public:
    // The tooltip is shown as given (the game's tooltips have a blank at both ends); its words are
    // the accessible name, so a screen reader announces the button the picture shows.
    HotSpot(const QString& toolTip, QWidget* parent);

signals:
    // The left button pressed and released on the hot spot.
    void clicked();
    // The release of any button that was pressed on the hot spot, wherever the pointer is by then.
    void mouseUp(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Qt::MouseButtons m_pressed;
    // The second press of a double click raises MouseUp on its release but no second Click.
    bool m_doubleClick = false;
};
