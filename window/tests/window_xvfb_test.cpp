// window_xvfb_test.cpp: what only a real X server shows: the window active from its first moment
// without a window manager, and its normal state under one.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCursor>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include "control_name.h"
#include "embedded_fonts.h"
#include "form1.h"
#include "test_programs.h"

class XvfbTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        registerGameFonts();
        if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("needs an X server (on_xvfb.sh)");
    }

    void activeFromTheFirstMoment();
    void normalStateIsCentred();
};

// With no window manager and no click, the window is active, so the pointer resting on a hot spot
// brings its tooltip.
void XvfbTest::activeFromTheFirstMoment() {
    Form1 form(1);
    form.showGame();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_VERIFY_WITH_TIMEOUT(form.isActiveWindow(), 2000);
    QWidget* spot = form.control<QWidget>(scene::Id::i_inf_0);
    QCursor::setPos(spot->mapToGlobal(spot->rect().center()));
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 3000);
    QCOMPARE(QToolTip::text(), QStringLiteral(" Информация "));
}

// Taken out of the maximised state by the window manager, the window is 794 × 600, centred.
void XvfbTest::normalStateIsCentred() {
    Form1 form(1);
    form.showGame();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect screen = form.screen()->availableGeometry();
    QTRY_COMPARE_WITH_TIMEOUT(form.frameGeometry(), screen, 3000);
    const QString id = QString::number(form.winId());
    QCOMPARE(QProcess::execute(QStringLiteral("wmctrl"),
                               {"-i", "-r", id, "-b", "remove,maximized_vert,maximized_horz"}),
             0);
    QRect normal(QPoint(), QSize(794, 600));
    normal.moveCenter(screen.center());
    QTRY_COMPARE_WITH_TIMEOUT(form.frameGeometry(), normal, 3000);
    // and stays so once the window manager has had its say.
    QTest::qWait(300);
    QCOMPARE(form.frameGeometry(), normal);
    // Maximised again, it covers the screen once more.
    QCOMPARE(QProcess::execute(QStringLiteral("wmctrl"), {"-i", "-r", id, "-b", "add,maximized_vert,maximized_horz"}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(form.frameGeometry(), screen, 3000);
}

WINDOW_TEST_PROGRAM("window_xvfb_test", XvfbTest, WindowTests::Application::AsQTestMain);
#include "window_xvfb_test.moc"
