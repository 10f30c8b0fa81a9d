// focus_mark.h: a frame drawn round the control that has the keyboard focus, so it always shows.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

// The game's boxes and list are flat, their text cursor blinks, and the style's own focus marks on
// the buttons and option marks are faint on the panels' dark grey: this frame follows the focus
// through the window and stands out on every background. It takes no mouse and no focus.
class FocusMark : public QWidget {
    Q_OBJECT
public:
    // The frame is drawn in `colour`, one that stands out on every control and panel of the window.
    FocusMark(QWidget* window, const QColor& colour);

    // The frame is two pixels of the scene wide, at its factor, in whole device pixels.
    void setSceneFactor(double factor);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWidget* focused);
    void place();
    int widthInDevicePixels() const;

    QWidget* m_window;
    QPointer<QWidget> m_target;
    double m_factor = 1;
    QColor m_colour;
};
