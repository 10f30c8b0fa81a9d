// hot_spot.cpp: press and release tracking of a hot spot; it paints nothing.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hot_spot.h"

#include <QEvent>
#include <QMouseEvent>
#include <QToolTip>

HotSpot::HotSpot(const QString& toolTip, QWidget* parent) : QWidget(parent) {
    setToolTip(toolTip);
    setAccessibleName(toolTip.trimmed());
}

void HotSpot::pressByAssistant() {
    if (isEnabled()) emit pressedByAssistant();
}

// A disabled hot spot is as if it were not there: Qt would still show its tooltip.
bool HotSpot::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && !isEnabled()) {
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

void HotSpot::mousePressEvent(QMouseEvent* event) {
    m_pressed |= event->button();
    m_doubleClick = false;
    event->accept();
}

void HotSpot::mouseDoubleClickEvent(QMouseEvent* event) {
    m_pressed |= event->button();
    m_doubleClick = true;
    event->accept();
}

void HotSpot::mouseReleaseEvent(QMouseEvent* event) {
    const Qt::MouseButton button = event->button();
    event->accept();
    if (!(m_pressed & button)) return;
    m_pressed &= ~button;
    const bool click = button == Qt::LeftButton && !m_doubleClick && rect().contains(event->position().toPoint());
    emit mouseUp(button);
    if (click) emit clicked();
}

void HotSpot::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        // A hot spot disabled while a button is down must not raise that button's release later,
        // and the tooltip it was showing goes with it.
        m_pressed = {};
        if (QToolTip::isVisible() && QToolTip::text() == toolTip()) QToolTip::hideText();
    }
    QWidget::changeEvent(event);
}
