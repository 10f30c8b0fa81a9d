// panel.cpp: the panel's border with its caption, and the click on its background.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include "game_fonts.h"

Panel::Panel(const QString& borderCaption, QWidget* parent) : QFrame(parent), m_borderCaption(borderCaption) {
    setAutoFillBackground(true);
    // A screen reader names the panel that comes or goes by the caption the player sees.
    setAccessibleName(borderCaption);
}

void Panel::stopClicksOnChildren() {
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setAttribute(Qt::WA_NoMousePropagation);
}

void Panel::setSceneFactor(double factor) {
    m_factor = factor;
    update();
}

// A flat line in the text colour, half a caption's height down, with the caption set into its top
// edge a little from the left corner. Drawn in device pixels, at the scene's factor on this device.
void Panel::paintEvent(QPaintEvent*) {
    if (m_borderCaption.isEmpty()) return;
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    painter.scale(1 / ratio, 1 / ratio);
    const double scale = m_factor * ratio;
    const auto pixels = [scale](int unscaled) { return qMax(1, qRound(unscaled * scale)); };
    const QFont font = gameFont(kDefaultFontPixels, false, scale);
    const QFontMetrics metrics(font);
    const int lineY = metrics.height() / 2;
    const int line = pixels(1);
    const QSize size(qRound(width() * ratio), qRound(height() * ratio));
    painter.fillRect(QRect(0, lineY, size.width(), line), palette().color(QPalette::WindowText));
    painter.fillRect(QRect(0, size.height() - line, size.width(), line), palette().color(QPalette::WindowText));
    painter.fillRect(QRect(0, lineY, line, size.height() - lineY), palette().color(QPalette::WindowText));
    painter.fillRect(QRect(size.width() - line, lineY, line, size.height() - lineY),
                     palette().color(QPalette::WindowText));
    // The caption is set in a picture of device pixels (a painter scaled down by the ratio sets a
    // text smaller than its font on Qt 6.4), as the captions of the labels are.
    const int captionPadding = pixels(2);
    const int captionWidth = metrics.horizontalAdvance(m_borderCaption);
    QImage caption(captionWidth + 2 * captionPadding, metrics.height(), QImage::Format_ARGB32_Premultiplied);
    caption.fill(palette().color(QPalette::Window));
    {
        QPainter text(&caption);
        text.setFont(font);
        text.setPen(palette().color(QPalette::WindowText));
        text.drawText(caption.rect(), Qt::AlignCenter, m_borderCaption);
    }
    painter.drawImage(QPoint(pixels(6), 0), caption);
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
