// bare_window.h: what a plain Qt program showing the game's scene costs, the yardstick of the start-up bench.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <array>

// The same background the game shows, at the scene's factor on this screen, the four runners as
// picture labels, and 67 plain children (23 of them labels shown with a text in the system's font).
// F1 shows a panel with the information panel's texts and pictures, as labels in the system's font;
// F5 starts a 200 ms timer named "Timer1" whose every tick moves the runners. No part of the game.
class BareWindow : public QWidget {
public:
    explicit BareWindow(bool fit);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void buildPanel();
    void toggleInformation();
    void tick();

    double m_factor = 1;
    QPixmap m_background;
    QPoint m_origin;
    std::array<QLabel*, 4> m_runners{};
    QFrame* m_panel = nullptr;
    bool m_panelPicturesLoaded = false;
    QTimer m_timer;
};
