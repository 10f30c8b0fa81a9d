// screen_checks.h: what the window shows, read back in device pixels: seams round the runners through a
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
// race, and the toolbar's painted buttons under their hot spots.
#pragma once

#include <QBackingStore>
#include <QImage>
#include <QPaintDevice>
#include <QTest>
#include <QtMath>

#include "form_driver.h"
#include "hot_spot.h"
#include "colours.h"
#include "scene/control_table.h"

inline const QColor kTrack = qColor(scene::kTrackGrey);

// A logical rectangle in device pixels, as far as it lies wholly on them.
inline QRect devicePixels(const QRect& logical, qreal ratio) {
    return QRect(QPoint(qCeil(logical.left() * ratio), qCeil(logical.top() * ratio)),
                 QPoint(qFloor((logical.right() + 1) * ratio) - 1, qFloor((logical.bottom() + 1) * ratio) - 1));
}

// The pixels of the ring `width` device pixels wide just outside `inner` that are not the track's grey.
inline QList<QPoint> offTrackAround(const QImage& shot, const QRect& inner, int width) {
    QList<QPoint> wrong;
    const QRect outer = inner.adjusted(-width, -width, width, width);
    for (int y = outer.top(); y <= outer.bottom(); ++y)
        for (int x = outer.left(); x <= outer.right(); ++x)
            if (!inner.contains(x, y) && shot.pixelColor(x, y) != kTrack) wrong.append(QPoint(x, y));
    return wrong;
}

// What the window shows now: the backing store the platform puts on the screen, which a partial
// repaint can leave stale where a whole new rendering (QWidget::grab) would not. The offscreen
// platform paints into an image in device pixels (its QScreen::grabWindow loses the scale).
inline QImage shownImage(Form1& form) {
    // A tick posts the repaint of the move and the new cell; one pass may leave the second pending.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    // The platform puts a repaint on the screen a few milliseconds after it is asked for (5 by
    // default), on a timer: a busy machine can leave it pending after the passes above.
    QTest::qWait(10);
    QPaintDevice* store = form.backingStore()->paintDevice();
    if (store->devType() != QInternal::Image) qFatal("not the offscreen platform's backing store");
    return static_cast<QImage*>(store)->convertToFormat(QImage::Format_RGB32);
}

// Starts a race and follows it to its end. On every tick the runners move and change cells, and
// only their rectangles are repainted. Where their edges fall inside device pixels (a fractional
// ratio or factor), one that neither the track nor the runner paints is a seam: black in a new
// rendering, stale on the screen. Gives the first fault seen, or nothing.
inline QString seamsThroughARace(FormDriver& driver) {
    Form1& form = driver.form();
    const qreal ratio = form.devicePixelRatioF();
    const auto seams = [&](const QImage& image, const char* what, int tick) {
        for (int h = 1; h <= game::kHorses; ++h) {
            const QRect runner = driver.find(scene::runner(h))->geometry();
            // Two device pixels: no more than the grey lane between one runner and the next.
            const QList<QPoint> wrong = offTrackAround(image, devicePixels(runner, ratio), 2);
            if (!wrong.isEmpty())
                return QStringLiteral(
                           "%1, tick %2, horse %3 at %4,%5: %6 device pixels off the grey, the first at %7,%8")
                    .arg(what)
                    .arg(tick)
                    .arg(h)
                    .arg(runner.x())
                    .arg(runner.y())
                    .arg(wrong.size())
                    .arg(wrong.first().x())
                    .arg(wrong.first().y());
        }
        return QString();
    };
    form.Run1_Click();
    for (int tick = 0; tick == 0 || (form.game().state().raceRunning() && tick < 1000); ++tick) {
        if (tick > 0) form.Timer1_Timer();
        const QImage shown = shownImage(form);
        const QImage whole = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QString fault = seams(whole, "a new rendering", tick);
        if (fault.isEmpty()) fault = seams(shown, "the screen", tick);
        if (fault.isEmpty() && shown.copy(whole.rect()) != whole) {
            QRect stale;
            for (int y = 0; y < whole.height(); ++y)
                for (int x = 0; x < whole.width(); ++x)
                    if (shown.pixel(x, y) != whole.pixel(x, y)) stale |= QRect(x, y, 1, 1);
            fault = QStringLiteral("tick %1: the screen differs from a new rendering within %2,%3 %4x%5")
                        .arg(tick)
                        .arg(stale.x())
                        .arg(stale.y())
                        .arg(stale.width())
                        .arg(stale.height());
        }
        if (!fault.isEmpty()) return fault;
    }
    if (form.game().state().raceRunning()) return QStringLiteral("the race did not end");
    return QString();
}

// The blue of a toolbar button, its dark rim or its body, and not the pale band around the buttons:
// red at most 120 where the band has 167. A scaled background blends the one-pixel rim with the
// band on either side; the blend is still the button's.
inline bool isButtonBlue(QColor c) {
    return c.red() <= 120 && c.blue() > 90 && c.blue() > c.red() + 60;
}

// Every toolbar hot spot lies on the button the background paints there: along the hot spot's
// middle row the button's blue is found at its ends. The button covers its hot spot but for 3
// scene pixels and reaches at most 8 beyond it. Gives the first hot spot off its button, or nothing.
inline QString hotSpotsOffTheirButtons(FormDriver& driver) {
    const qreal ratio = driver.form().devicePixelRatioF();
    const double factor = driver.form().sceneScale().factor;
    const QImage shot = driver.form().grab().toImage();
    for (scene::Id id : scene::kToolbarHotSpots) {
        const QString name = controlName(id);
        const QRect spot = driver.find<HotSpot>(id)->geometry();
        const int y = qRound(spot.center().y() * ratio);
        QList<int> button;
        for (int x = qRound((spot.left() - 8 * factor) * ratio); x < qRound((spot.right() + 8 * factor) * ratio); ++x)
            if (x >= 0 && x < shot.width() && isButtonBlue(shot.pixelColor(x, y))) button.append(x);
        if (button.isEmpty()) return QStringLiteral("%1: no button under it").arg(name);
        if (button.first() / ratio > spot.left() + 3 * factor || button.last() / ratio < spot.right() - 3 * factor)
            return QStringLiteral("%1 at %2..%3: its button at %4..%5")
                .arg(name)
                .arg(spot.left())
                .arg(spot.right())
                .arg(button.first() / ratio)
                .arg(button.last() / ratio);
    }
    return QString();
}
