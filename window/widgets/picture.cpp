// picture.cpp: painting a picture at its natural size.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture.h"

#include <QPainter>
#include <QtMath>

Picture::Picture(QWidget* parent) : QWidget(parent) {}

void Picture::setPicture(const QPixmap& picture) {
    setPicture(picture, pos());
}

void Picture::setPicture(const QPixmap& picture, QPoint topLeft) {
    m_picture = picture;
    // Without a picture (not embedded) the widget keeps its laid-out size and shows what lies below.
    // At a fractional ratio (QT_SCALE_FACTOR=1.25) the edges of the rectangle fall inside device
    // pixels that the picture covers only in part: what lies below is painted there first, or they
    // would be left unpainted, a seam between the runner and the track. So too where the picture has
    // a fraction of a logical pixel (83 device pixels at a ratio of 2): the widget's last row and
    // column are partly the picture's.
    const qreal ratio = devicePixelRatioF();
    const QSize size = picture.isNull() ? this->size() : picture.deviceIndependentSize().toSize();
    setAttribute(Qt::WA_OpaquePaintEvent, !picture.isNull() && !picture.hasAlphaChannel() && ratio == qFloor(ratio) &&
                                              QSizeF(size) == picture.deviceIndependentSize());
    // One change of geometry: a move and then a resize would each repaint what lies below.
    const QRect place(topLeft, size);
    if (place != geometry()) setGeometry(place);
    update();
}

void Picture::paintEvent(QPaintEvent*) {
    if (m_picture.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}
