// window_density_test.cpp: the window on a high-density screen: the double-size pictures, the
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
// background under the hot spots, and no seam between the track and the runners at any ratio.
#include <QBackingStore>
#include <QPaintDevice>
#include <QScreen>
#include <QTest>

#include "form_driver.h"
#include "game_fonts.h"
#include "hot_spot.h"
#include "picture.h"
#include "screen_density.h"

namespace {

const QColor kTrack(160, 160, 160);

// The ratio the test was started for (its ctest entry sets it beside the platform's settings).
qreal expectedRatio() { return qEnvironmentVariable("EXPECTED_DEVICE_PIXEL_RATIO", QStringLiteral("1")).toDouble(); }

// A logical rectangle in device pixels, as far as it lies wholly on them.
QRect devicePixels(const QRect& logical, qreal ratio) {
    return QRect(QPoint(qCeil(logical.left() * ratio), qCeil(logical.top() * ratio)),
                 QPoint(qFloor((logical.right() + 1) * ratio) - 1, qFloor((logical.bottom() + 1) * ratio) - 1));
}

// The pixels of the ring `width` device pixels wide just outside `inner` that are not the track's grey.
QList<QPoint> offTrackAround(const QImage& shot, const QRect& inner, int width) {
    QList<QPoint> wrong;
    const QRect outer = inner.adjusted(-width, -width, width, width);
    for (int y = outer.top(); y <= outer.bottom(); ++y)
        for (int x = outer.left(); x <= outer.right(); ++x)
            if (!inner.contains(x, y) && shot.pixelColor(x, y) != kTrack) wrong.append(QPoint(x, y));
    return wrong;
}

// The dark blue rim round every toolbar button of the background.
bool isRim(QColor c) { return c.red() < 20 && c.green() < 50 && c.blue() > 90; }

// What the window shows now: the backing store the platform puts on the screen, which a partial
// repaint can leave stale where a whole new rendering (QWidget::grab) would not. The offscreen
// platform paints into an image in device pixels (its QScreen::grabWindow loses the scale).
QImage shownImage(Form1& form) {
    // A tick posts the repaint of the move and the new cell; one pass may leave the second pending.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    QPaintDevice* store = form.backingStore()->paintDevice();
    if (store->devType() != QInternal::Image) qFatal("not the offscreen platform's backing store");
    return static_cast<QImage*>(store)->convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class DensityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void doubleSizePicturesAtTwice();
    void hotSpotsLieOnTheirButtons();
    void noSeamAroundTheRunnersThroughARace();
};

void DensityTest::initTestCase() {
    registerGameFonts();
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), expectedRatio());
}

// At twice the density every picture is its double-size file, shown pixel for pixel: the runner's
// cell and the track around it are the one grey, with no blur between.
void DensityTest::doubleSizePicturesAtTwice() {
    if (expectedRatio() != 2) QSKIP("only at a ratio of 2");
    FormDriver driver;
    Form1& form = driver.form();
    const QImage shot = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shot.size(), form.size() * 2);
    const QImage background = QImage(QStringLiteral(":/pictures/background@2x.png")).convertToFormat(QImage::Format_RGB32);
    // The toolbar band, where nothing lies over the picture but the hot spots, which paint nothing.
    const QRect toolbar(0, 0, 1600, 80);
    QCOMPARE(shot.copy(toolbar), background.copy(toolbar));

    for (int h = 1; h <= 4; ++h) {
        auto* runner = driver.find<Picture>(QStringLiteral("horse%1(0)").arg(h));
        const QImage cell = QImage(QStringLiteral(":/pictures/horse%1_0@2x.png").arg(h)).convertToFormat(QImage::Format_RGB32);
        const QRect rect(runner->pos() * 2, cell.size());
        QCOMPARE(runner->size() * 2, cell.size());
        QCOMPARE(shot.copy(rect), cell);
        QCOMPARE(shot.pixelColor(rect.topLeft()), kTrack);
        QCOMPARE(offTrackAround(shot, rect, 3), QList<QPoint>());
    }
    // The cells the runners take on the ticks, and the information panel's pictures.
    form.Run1_Click();
    form.Timer1_Timer();
    for (const QString& name : {QStringLiteral("horse1(2)"), QStringLiteral("horse4(5)"), QStringLiteral("Image9"),
                                QStringLiteral("ima"), QStringLiteral("Imag(0)")}) {
        const QPixmap picture = driver.find<Picture>(name)->picture();
        QCOMPARE(picture.devicePixelRatio(), 2.0);
        QCOMPARE(picture.size(), driver.find(name)->size() * 2);
    }
    const QIcon icon = form.windowIcon();
    QCOMPARE(icon.pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64));
    QCOMPARE(icon.pixmap(QSize(32, 32), 2.0).toImage().convertToFormat(QImage::Format_ARGB32),
             QImage(QStringLiteral(":/pictures/icon_32@2x.png")).convertToFormat(QImage::Format_ARGB32));
}

// Every toolbar hot spot lies on the button the background paints there, at any density: along
// the hot spot's middle row the button's dark rim is found at its ends.
// (Sampled, not smoothed, so the rim keeps its exact colour at every ratio.)
void DensityTest::hotSpotsLieOnTheirButtons() {
    FormDriver driver;
    const qreal ratio = driver.form().devicePixelRatioF();
    const QImage shot = driver.form().grab().toImage();
    for (const char* name : {"i_inf(0)", "reg_i(0)", "Run1", "Stavka(0)", "Minimize(0)", "i_close(0)"}) {
        const QRect spot = driver.find<HotSpot>(name)->geometry();
        const int y = qRound(spot.center().y() * ratio);
        QList<int> rim;
        for (int x = qRound((spot.left() - 8) * ratio); x < qRound((spot.right() + 8) * ratio); ++x)
            if (x >= 0 && x < shot.width() && isRim(shot.pixelColor(x, y))) rim.append(x);
        QVERIFY2(!rim.isEmpty(), name);
        // The button covers its hot spot but for a few pixels, and reaches at most 8 beyond it.
        QVERIFY2(rim.first() / ratio <= spot.left() + 3, name);
        QVERIFY2(rim.last() / ratio >= spot.right() - 3, name);
    }
}

// Through a whole race the runners move and change cells on every tick, and only their
// rectangles are repainted. At a fractional ratio their edges fall inside device pixels: one that
// neither the track nor the runner paints is a seam (black in a new rendering, stale on the screen).
void DensityTest::noSeamAroundTheRunnersThroughARace() {
    FormDriver driver(5);
    Form1& form = driver.form();
    const qreal ratio = form.devicePixelRatioF();
    // Where the ring round a runner is not all the track's grey, as a message; empty when it is.
    const auto seams = [&](const QImage& image, const char* what, int tick) {
        for (int h = 1; h <= 4; ++h) {
            const QRect runner = driver.find(QStringLiteral("horse%1(0)").arg(h))->geometry();
            // Two device pixels: no more than the grey lane between one runner and the next.
            const QList<QPoint> wrong = offTrackAround(image, devicePixels(runner, ratio), 2);
            if (!wrong.isEmpty())
                return QStringLiteral("%1, tick %2, horse %3 at %4,%5: %6 device pixels off the grey, the first at %7,%8")
                    .arg(what).arg(tick).arg(h).arg(runner.x()).arg(runner.y()).arg(wrong.size())
                    .arg(wrong.first().x()).arg(wrong.first().y());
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
                        .arg(tick).arg(stale.x()).arg(stale.y()).arg(stale.width()).arg(stale.height());
        }
        if (!fault.isEmpty()) QFAIL(qPrintable(fault));
    }
    QVERIFY(!form.game().state().raceRunning());
}

int main(int argc, char* argv[]) {
    chooseScaleFactorRounding();
    QApplication app(argc, argv);
    DensityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_density_test.moc"
