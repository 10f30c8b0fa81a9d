// panel.h: a Frame control: a coloured panel, with or without a one-line border carrying its caption.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

class Panel : public QFrame {
    Q_OBJECT
public:
    // An empty border caption means no border at all: the frame's caption is then never seen.
    Panel(const QString& borderCaption, QWidget* parent);

    // Keeps clicks on the panel's controls from reaching the panel, so that `clicked` means the
    // panel's own background only.
    void stopClicksOnChildren();

    // The scene's factor: the border, its caption and the caption's inset and padding are drawn at
    // it, in whole device pixels, as the scene's captions are (CaptionLabel::setSceneFont).
    void setSceneFactor(double factor);

signals:
    // The left button pressed and released on the panel's own background.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_borderCaption;
    double m_factor = 1;
    bool m_leftPressed = false;
};
