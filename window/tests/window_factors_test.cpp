// window_factors_test.cpp: the desktop's scale variables read as Qt reads them, each case against
// what a bare Qt application applies for it: the same where that is a factor the scene can be
// drawn at, the nearest such factor where it is not, with one line saying so.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cmath>

#include "desktop_factors.h"
#include "test_programs.h"

namespace {

const char* const kVariables[] = {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"};

// The ratio a bare Qt application gets for the variables as they are now.
double ratioQtApplies() {
    QProcess probe;
    probe.start(qEnvironmentVariable("FACTOR_PROBE"), {});
    if (!probe.waitForFinished(10000) || probe.exitCode() != 0) return -1;
    return probe.readAllStandardOutput().trimmed().toDouble();
}

// What the scene is drawn at in place of a ratio Qt would apply.
double sound(double ratio) {
    if (!std::isfinite(ratio) || ratio <= 0) return 1;
    return std::clamp(ratio, DesktopFactors::kSmallest, DesktopFactors::kLargest);
}

}  // namespace

class FactorsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(ratioQtApplies() == 1, "FACTOR_PROBE names the bare application, which runs at 1 here");
    }
    void cleanup() {
        for (const char* variable : kVariables) qunsetenv(variable);
    }

    void readAsQtReadsThem_data();
    void readAsQtReadsThem();
};

void FactorsTest::readAsQtReadsThem_data() {
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("value");
    const QList<QByteArray> scale{"2",   " 1.5 ", "0.75", "0",      "-1",  "nan", "inf", "-inf",
                                  "1e308", "0.001", "1e-300", "abc", "1,5", "5",   "0.3"};
    for (const QByteArray& value : scale) QTest::newRow("QT_SCALE_FACTOR=" + value) << QByteArray("QT_SCALE_FACTOR") << value;
    const QList<QByteArray> screens{"0.75",      "foo=1.5;0.5", ";0.5",  "Screen=0.5", "abc;0.5", "inf",
                                    "0",         "nan",         "Screen=1e-300", "2;3", "0.5;Screen=2",
                                    "Screen= 3", "1e308",       "0.001;2"};
    for (const QByteArray& value : screens)
        QTest::newRow("QT_SCREEN_SCALE_FACTORS=" + value) << QByteArray("QT_SCREEN_SCALE_FACTORS") << value;
    for (const QByteArray& value : {QByteArray("144"), QByteArray("0x90"), QByteArray("1000000"), QByteArray("0")})
        QTest::newRow("QT_FONT_DPI=" + value) << QByteArray("QT_FONT_DPI") << value;
}

// The scene's factor on the screen is what Qt now applies times what the scene took over.
void FactorsTest::readAsQtReadsThem() {
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, value);
    qputenv(variable.constData(), value);
    const double qtApplies = ratioQtApplies();
    QStringList corrections;
    const DesktopFactors taken = DesktopFactors::takeFromEnvironment(&corrections);
    const double now = ratioQtApplies() * taken.on(QGuiApplication::primaryScreen());
    QVERIFY2(qFuzzyCompare(now, sound(qtApplies)),
             qPrintable(QStringLiteral("Qt applies %1; the scene now %2").arg(qtApplies).arg(now)));
    if (sound(qtApplies) == qtApplies) {
        QVERIFY2(corrections.isEmpty(), qPrintable(corrections.join(u'\n')));
    } else {
        QCOMPARE(corrections.size(), 1);
        QVERIFY2(corrections.first().startsWith(QLatin1String(variable + '=' + value)), qPrintable(corrections.first()));
    }
}

WINDOW_TEST_PROGRAM("window_factors_test", FactorsTest, WindowTests::Application::AsTheGame);
#include "window_factors_test.moc"
