// picture.h: an Image control: shows one picture at its natural size and takes the picture's size.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QWidget>

class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent);

    // The widget becomes the picture's size, keeping its left and top edges. An opaque picture
    // paints its whole rectangle at a whole device pixel ratio, so nothing below it is painted
    // first there (the runners on every tick).
    void setPicture(const QPixmap& picture);
    // The same, with the left and top edges moved to topLeft at once (a runner on a tick).
    void setPicture(const QPixmap& picture, QPoint topLeft);
    const QPixmap& picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};
