// panel.cpp: the panel's border with its caption, and the click on its background.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel.h"

#include <QMouseEvent>
#include <QPainter>

Panel::Panel(const QString& borderCaption, QWidget* parent) : QFrame(parent), m_borderCaption(borderCaption) {
    setAutoFillBackground(true);
    // A screen reader names the panel that comes or goes by the caption the player sees.
    setAccessibleName(borderCaption);
}

void Panel::stopClicksOnChildren() {
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setAttribute(Qt::WA_NoMousePropagation);
}

// A flat line in the text colour, half a caption's height down, with the caption set into its top
// edge a little from the left corner.
void Panel::paintEvent(QPaintEvent*) {
    if (m_borderCaption.isEmpty()) return;
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int lineY = metrics.height() / 2;
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(QRect(0, lineY, width() - 1, height() - 1 - lineY));
    constexpr int kCaptionLeft = 6;
    constexpr int kCaptionPadding = 2;
    const int captionWidth = metrics.horizontalAdvance(m_borderCaption);
    const QRect captionRect(kCaptionLeft, 0, captionWidth + 2 * kCaptionPadding, metrics.height());
    painter.fillRect(captionRect, palette().color(QPalette::Window));
    painter.drawText(captionRect, Qt::AlignCenter, m_borderCaption);
}

void Panel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_leftPressed = true;
    event->accept();
}

void Panel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || !m_leftPressed) return;
    m_leftPressed = false;
    if (rect().contains(event->position().toPoint())) emit clicked();
}
