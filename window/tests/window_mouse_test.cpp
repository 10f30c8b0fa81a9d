// window_mouse_test.cpp: the hot spots and the information panel under real mouse presses and releases.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>
#include <QTimer>

#include "form_driver.h"
#include "game_fonts.h"
#include "test_programs.h"

namespace {

// What each hot spot's handler visibly does, read off the window.
bool handlerRan(FormDriver& driver, const QString& spot) {
    if (spot == "i_inf(0)") return driver.find(scene::Id::Frame1)->isVisible();
    if (spot == "reg_i(0)") return driver.find(scene::Id::reg_frame)->isVisible();
    if (spot == "Run1") return driver.find<QTimer>("Timer1")->isActive();
    if (spot == "Stavka(0)") return driver.find(scene::Id::st_frame)->isVisible();
    if (spot == "Minimize(0)") return driver.form().isMinimized();
    if (spot == "i_close(0)") return driver.form().hasEnded();
    qFatal("not a hot spot");
}

}  // namespace

class MouseTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerGameFonts(); }

    void hotSpotButtons_data();
    void hotSpotButtons();
    void releasedElsewhere_data();
    void releasedElsewhere();
    void disabledHotSpotRaisesNothing();
    void informationPanelHidesOnlyOnItsBackground_data();
    void informationPanelHidesOnlyOnItsBackground();
    void panelsAreIndependent();
    void doubleClickStartsOnce();
};

void MouseTest::hotSpotButtons_data() {
    QTest::addColumn<QString>("spot");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("raised");
    // Click hot spots answer the left button only; MouseUp hot spots any button's release.
    const struct {
        const char* spot;
        bool anyButton;
    } spots[] = {{"i_inf(0)", false}, {"reg_i(0)", true},    {"Run1", false},
                 {"Stavka(0)", true}, {"Minimize(0)", false}, {"i_close(0)", true}};
    const struct {
        const char* name;
        Qt::MouseButton button;
    } buttons[] = {{"left", Qt::LeftButton}, {"right", Qt::RightButton}, {"middle", Qt::MiddleButton}};
    for (const auto& s : spots)
        for (const auto& b : buttons)
            QTest::addRow("%s %s", s.spot, b.name) << QString(s.spot) << b.button
                                                   << (s.anyButton || b.button == Qt::LeftButton);
}

void MouseTest::hotSpotButtons() {
    QFETCH(QString, spot);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, raised);
    FormDriver driver;
    QVERIFY(!handlerRan(driver, spot));
    driver.click(spot, button);
    QCOMPARE(handlerRan(driver, spot), raised);
}

void MouseTest::releasedElsewhere_data() {
    QTest::addColumn<QString>("spot");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("raised");
    // The hot spot that got the press gets the release, wherever the pointer went meanwhile.
    QTest::newRow("exit, left") << "i_close(0)" << Qt::LeftButton << true;
    QTest::newRow("exit, right") << "i_close(0)" << Qt::RightButton << true;
    QTest::newRow("registration, middle") << "reg_i(0)" << Qt::MiddleButton << true;
    QTest::newRow("stakes, left") << "Stavka(0)" << Qt::LeftButton << true;
    // A click needs the release on the hot spot.
    QTest::newRow("information, left") << "i_inf(0)" << Qt::LeftButton << false;
    QTest::newRow("start, left") << "Run1" << Qt::LeftButton << false;
}

void MouseTest::releasedElsewhere() {
    QFETCH(QString, spot);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, raised);
    FormDriver driver;
    driver.press(driver.centreOf(spot), button);
    const QPoint elsewhere(400, 400);
    QTest::mouseMove(driver.form().windowHandle(), elsewhere);
    driver.release(elsewhere, button);
    QCOMPARE(handlerRan(driver, spot), raised);
}

// During a race the stakes and registration hot spots are disabled: no button raises anything.
void MouseTest::disabledHotSpotRaisesNothing() {
    FormDriver driver;
    driver.click(scene::Id::Run1);
    QVERIFY(driver.find<QTimer>("Timer1")->isActive());
    for (scene::Id spot : {scene::Id::Stavka_0, scene::Id::reg_i_0}) {
        QVERIFY(!driver.find(spot)->isEnabled());
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) driver.click(spot, button);
    }
    QVERIFY(!driver.find(scene::Id::st_frame)->isVisible());
    QVERIFY(!driver.find(scene::Id::reg_frame)->isVisible());

    // After the race the stakes hot spot works again; registration stays closed for the whole run.
    driver.runRaceToEnd();
    QVERIFY(driver.find(scene::Id::Stavka_0)->isEnabled());
    driver.click(scene::Id::Stavka_0, Qt::RightButton);
    QVERIFY(driver.find(scene::Id::st_frame)->isVisible());
    driver.click(scene::Id::reg_i_0);
    QVERIFY(!driver.find(scene::Id::reg_frame)->isVisible());
}

void MouseTest::informationPanelHidesOnlyOnItsBackground_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("hides");
    QTest::newRow("background, left") << "Frame1" << Qt::LeftButton << true;
    QTest::newRow("background, right") << "Frame1" << Qt::RightButton << false;
    for (const char* child : {"Image9", "Label4", "Label5", "ima", "Label6", "Label7", "Imag(0)"})
        QTest::newRow(child) << child << Qt::LeftButton << false;
}

void MouseTest::informationPanelHidesOnlyOnItsBackground() {
    QFETCH(QString, target);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, hides);
    FormDriver driver;
    driver.click(scene::Id::i_inf_0);
    driver.click(scene::Id::i_inf_0);  // a second click leaves it shown
    QVERIFY(driver.find(scene::Id::Frame1)->isVisible());
    // The panel's own background: its left margin, clear of every text and picture.
    const QPoint at = target == "Frame1" ? QPoint(212, 300) : driver.centreOf(target);
    QCOMPARE(driver.form().childAt(at)->objectName(), target);
    driver.press(at, button);
    driver.release(at, button);
    QCOMPARE(driver.find(scene::Id::Frame1)->isVisible(), !hides);
}

// Opening one panel neither hides another nor stops a hot spot; hiding the information panel
// leaves the registration panel as it was.
void MouseTest::panelsAreIndependent() {
    FormDriver driver;
    driver.click(scene::Id::i_inf_0);
    driver.click(scene::Id::reg_i_0);
    driver.click(scene::Id::Stavka_0);
    for (const char* panel : {"Frame1", "reg_frame", "st_frame"}) QVERIFY(driver.find(panel)->isVisible());
    driver.press(QPoint(212, 300));
    driver.release(QPoint(212, 300));
    QVERIFY(!driver.find(scene::Id::Frame1)->isVisible());
    QVERIFY(driver.find(scene::Id::reg_frame)->isVisible());
    QVERIFY(driver.find(scene::Id::st_frame)->isVisible());
}

// A double click is one click and a second release: the start must not run twice. Each start
// draws a new race table, so the table after a double click must be the one a single click draws.
void MouseTest::doubleClickStartsOnce() {
    FormDriver once(5);
    once.click(scene::Id::Run1);
    FormDriver twice(5);
    QTest::mouseDClick(twice.form().windowHandle(), Qt::LeftButton, {}, twice.centreOf(scene::Id::Run1));
    QVERIFY(twice.find<QTimer>("Timer1")->isActive());
    QVERIFY(twice.state().pace == once.state().pace);
}

WINDOW_TEST_PROGRAM("window_mouse_test", MouseTest, WindowTests::Application::AsQTestMain);
#include "window_mouse_test.moc"
