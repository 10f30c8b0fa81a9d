// window_desktops_test.cpp: the scene on the desktops players have: under a Wayland compositor's
// panel, un-maximised, resized and restored by a window manager, whole in the window every time.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include "control_name.h"
#include "embedded_fonts.h"
#include "form1.h"
#include "test_programs.h"
#include "twips.h"

namespace {

// What of the scene must show in the window: all of it, but for the last 6 columns (toolbar band
// alone) that the normal client area gives up unscaled.
QString sceneNotWhole(const Form1& form) {
    const SceneScale& scale = form.sceneScale();
    const int givenUp = scale.pixels(scene::kScene.width - scene::kNormalClientArea.width);
    const QRect needed = scale.sceneRect().adjusted(0, 0, -givenUp, 0);
    if (!form.rect().contains(needed))
        return QStringLiteral("the scene %1,%2 %3x%4 at %5 is not whole in the %6x%7 window")
            .arg(needed.x()).arg(needed.y()).arg(needed.width()).arg(needed.height())
            .arg(scale.factor).arg(form.width()).arg(form.height());
    for (const scene::ControlRow& row : scene::controlTable()) {
        const QWidget* control = form.findChild<QWidget*>(controlName(row.id));
        if (!control->isVisibleTo(&form)) continue;
        const QRect inWindow(control->mapTo(&form, QPoint(0, 0)), control->size());
        if (!form.rect().contains(inWindow))
            return QStringLiteral("%1 is outside the window").arg(scene::name(row.id).data());
    }
    return {};
}

// The window's size once the window manager or compositor has stopped changing it.
QSize settledSize(Form1& form) {
    QSize last;
    for (int i = 0; i < 40 && form.size() != last; ++i) {
        last = form.size();
        QTest::qWait(150);
    }
    return form.size();
}

bool wmctrl(const Form1& form, const QStringList& arguments) {
    return QProcess::execute(QStringLiteral("wmctrl"), QStringList{"-i", "-r", QString::number(form.winId())} + arguments) == 0;
}

// The normal state's size on this screen: the client area as far as the screen holds it.
QSize normalSizeOn(const QScreen* screen) {
    return kNormalSize.boundedTo(screen->availableGeometry().size());
}

}  // namespace

class DesktopsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerGameFonts(); }

    void wholeSceneAfterARace_data();
    void wholeSceneAfterARace();
    void unmaximisedAndResized_data();
    void unmaximisedAndResized();
    void restoredFromMinimisedAsItWas();
};

void DesktopsTest::wholeSceneAfterARace_data() {
    QTest::addColumn<bool>("fit");
    QTest::newRow("unscaled") << false;
    QTest::newRow("fitted") << true;
}

// Maximised where the desktop puts it (below Weston's panel, EXPECTED_WINDOW says how large), the
// scene is sized from the window and the winner line shows after a race, fitted or not, and F11
// changes nothing of that.
void DesktopsTest::wholeSceneAfterARace() {
    QFETCH(bool, fit);
    Form1 form(1, Language::Russian, nullptr, fit);
    form.showGame();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QSize window = settledSize(form);
    if (qEnvironmentVariableIsSet("EXPECTED_WINDOW"))
        QCOMPARE(QStringLiteral("%1x%2").arg(window.width()).arg(window.height()), qEnvironmentVariable("EXPECTED_WINDOW"));
    QString fault = sceneNotWhole(form);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    form.Run1_Click();
    for (int tick = 0; tick < 1000 && form.game().state().winner == 0; ++tick) form.Timer1_Timer();
    auto* winner = form.findChild<QWidget*>(controlName(scene::Id::Label1));
    QVERIFY(form.game().state().winner != 0);
    QVERIFY(!form.findChild<QLabel*>(controlName(scene::Id::Label1))->text().isEmpty());
    QVERIFY(form.rect().contains(QRect(winner->pos(), winner->size())));
    form.toggleFitToScreen();
    QCOMPARE(form.size(), window);
    fault = sceneNotWhole(form);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void DesktopsTest::unmaximisedAndResized_data() {
    QTest::addColumn<bool>("fit");
    QTest::newRow("unscaled") << false;
    QTest::newRow("fitted") << true;
}

// Un-maximised by the window manager, the window takes its normal size within the screen, and
// the whole scene shows in it; so it does at any size the window is given after that.
void DesktopsTest::unmaximisedAndResized() {
    QFETCH(bool, fit);
    Form1 form(1, Language::Russian, nullptr, fit);
    form.showGame();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect screen = form.screen()->availableGeometry();
    QTRY_COMPARE_WITH_TIMEOUT(form.frameGeometry(), screen, 3000);
    QVERIFY(wmctrl(form, {"-b", "remove,maximized_vert,maximized_horz"}));
    QTRY_COMPARE_WITH_TIMEOUT(form.size(), normalSizeOn(form.screen()), 3000);
    QCOMPARE(settledSize(form), normalSizeOn(form.screen()));
    QVERIFY(screen.contains(form.frameGeometry()));
    QString fault = sceneNotWhole(form);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    for (const QSize size : {QSize(500, 400), QSize(780, 300), QSize(300, 560)}) {
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                                   {"windowsize", QString::number(form.winId()), QString::number(size.width()),
                                    QString::number(size.height())}),
                 0);
        QTRY_COMPARE_WITH_TIMEOUT(form.size(), size, 3000);
        fault = sceneNotWhole(form);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("%1x%2: ").arg(size.width()).arg(size.height()) + fault));
    }
}

// Minimised while maximised and brought back un-maximised (as a loaded window manager may), the
// window comes back maximised, the scene as it was.
void DesktopsTest::restoredFromMinimisedAsItWas() {
    Form1 form(1);
    form.showGame();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect screen = form.screen()->availableGeometry();
    QTRY_COMPARE_WITH_TIMEOUT(form.frameGeometry(), screen, 3000);
    const SceneScale scale = form.sceneScale();
    form.Minimize_Click();
    QTRY_VERIFY_WITH_TIMEOUT(form.windowState() & Qt::WindowMinimized, 3000);
    QVERIFY(wmctrl(form, {"-b", "remove,maximized_vert,maximized_horz"}));
    QTest::qWait(300);
    QCOMPARE(QProcess::execute(QStringLiteral("wmctrl"), {"-i", "-a", QString::number(form.winId())}), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!(form.windowState() & Qt::WindowMinimized), 3000);
    QTRY_COMPARE_WITH_TIMEOUT(form.frameGeometry(), screen, 3000);
    QCOMPARE(settledSize(form), screen.size());
    QVERIFY(form.windowState() & Qt::WindowMaximized);
    QCOMPARE(form.sceneScale(), scale);
}

WINDOW_TEST_PROGRAM("window_desktops_test", DesktopsTest, WindowTests::Application::AsTheGame);
#include "window_desktops_test.moc"
