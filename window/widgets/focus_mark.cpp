// focus_mark.cpp: following the focus, and the frame's look.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "focus_mark.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QtMath>

namespace {

constexpr int kMargin = 2;  // the frame lies just outside the control, two pixels wide

}  // namespace

FocusMark::FocusMark(QWidget* window, const QColor& colour) : QWidget(window), m_window(window), m_colour(colour) {
    setObjectName(QStringLiteral("focusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
}

void FocusMark::setSceneFactor(double factor) {
    m_factor = factor;
    place();
    // At ratio 2, factors 1 and 0.8 give 4 and 3 device pixels but the same margin of 2, so the
    // geometry alone would not bring a repaint.
    update();
}

// At factor 1.25 and ratio 1.5, 3.75 rounds to 4; a tiny factor still leaves one pixel.
int FocusMark::widthInDevicePixels() const {
    return qMax(1, qRound(kMargin * m_factor * devicePixelRatioF()));
}

void FocusMark::follow(QWidget* focused) {
    if (m_target) m_target->removeEventFilter(this);
    // Focus on the window itself, in another window or nowhere leaves no target.
    m_target = focused && focused != m_window && m_window->isAncestorOf(focused) ? focused : nullptr;
    if (!m_target) {
        hide();
        return;
    }
    m_target->installEventFilter(this);
    // As the control's sibling, the frame shares the coordinates of its geometry(); setParent
    // hides it, and place() shows it again.
    if (parentWidget() != m_target->parentWidget()) setParent(m_target->parentWidget());
    place();
}

void FocusMark::place() {
    if (!m_target || !m_target->isVisible()) {
        hide();
        return;
    }
    // Round the control, in whole logical pixels; the frame takes their outer device pixels.
    const int margin = qCeil(widthInDevicePixels() / devicePixelRatioF());
    // 4 device pixels at ratio 1.5 are 2.67 logical ones, so the margin is 3.
    setGeometry(m_target->geometry().adjusted(-margin, -margin, margin, margin));
    show();
    raise();
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_target) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide: place(); break;
        default: break;
        }
    }
    // The control still gets its events.
    return false;
}

void FocusMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal width = widthInDevicePixels() / devicePixelRatioF();
    QPen pen(m_colour, width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // The pen is centred on its line: moved in by half its width, its outer half stays inside the
    // widget.
    painter.drawRect(QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2));
}
