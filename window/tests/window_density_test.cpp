// window_density_test.cpp: the window on a high-density screen: the double-size pictures, the
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
// background under the hot spots, and no seam between the track and the runners at any ratio.
#include <QScreen>
#include <QTest>

#include "embedded_fonts.h"
#include "form_driver.h"
#include "picture.h"
#include "screen_checks.h"
#include "test_programs.h"

namespace {

// The ratio the test was started for (its ctest entry sets it beside the platform's settings).
qreal expectedRatio() { return qEnvironmentVariable("EXPECTED_DEVICE_PIXEL_RATIO", QStringLiteral("1")).toDouble(); }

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

    for (int h = 1; h <= game::kHorses; ++h) {
        auto* runner = driver.find<Picture>(scene::runner(h));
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
    using scene::Id;
    for (Id name : {Id::horse1_2, Id::horse4_5, Id::Image9, Id::ima, Id::Imag_0}) {
        const QPixmap picture = driver.find<Picture>(name)->picture();
        QCOMPARE(picture.devicePixelRatio(), 2.0);
        QCOMPARE(picture.size(), driver.find(name)->size() * 2);
    }
    const QIcon icon = form.windowIcon();
    QCOMPARE(icon.pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64));
    QCOMPARE(icon.pixmap(QSize(32, 32), 2.0).toImage().convertToFormat(QImage::Format_ARGB32),
             QImage(QStringLiteral(":/pictures/icon_32@2x.png")).convertToFormat(QImage::Format_ARGB32));
    // A 1x request on the dense screen (a panel at its own ratio) still gets the 1x drawing.
    QCOMPARE(icon.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
             QImage(QStringLiteral(":/pictures/icon_32.png")).convertToFormat(QImage::Format_ARGB32));
}

// Every toolbar hot spot lies on the button the background paints there, at any density.
void DensityTest::hotSpotsLieOnTheirButtons() {
    FormDriver driver;
    const QString fault = hotSpotsOffTheirButtons(driver);
    if (!fault.isEmpty()) QFAIL(qPrintable(fault));
}

// Through a whole race no seam shows round a runner, at a fractional ratio too.
void DensityTest::noSeamAroundTheRunnersThroughARace() {
    FormDriver driver(5);
    const QString fault = seamsThroughARace(driver);
    if (!fault.isEmpty()) QFAIL(qPrintable(fault));
}

WINDOW_TEST_PROGRAM("window_density_test", DensityTest, WindowTests::Application::AsTheGame);

#include "window_density_test.moc"
