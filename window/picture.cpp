// picture.cpp: painting a picture at its natural size.
#include "picture.h"

#include <QPainter>

Picture::Picture(QWidget* parent) : QWidget(parent) {}

void Picture::setPicture(const QPixmap& picture) {
    m_picture = picture;
    // Without a picture (not embedded) the widget keeps its laid-out size and shows what lies below.
    setAttribute(Qt::WA_OpaquePaintEvent, !picture.isNull() && !picture.hasAlphaChannel());
    if (!picture.isNull()) resize(picture.deviceIndependentSize().toSize());
    update();
}

void Picture::paintEvent(QPaintEvent*) {
    if (m_picture.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}
