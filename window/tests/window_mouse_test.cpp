// window_mouse_test.cpp: the hot spots and the information panel under real mouse presses and releases.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>
#include <QTimer>

#include "embedded_fonts.h"
#include "form_driver.h"
#include "test_programs.h"

namespace {

using scene::Id;

// What each hot spot's handler visibly does, read off the window.
bool handlerRan(FormDriver& driver, Id spot) {
    switch (spot) {
    case Id::i_inf_0: return driver.find(Id::Frame1)->isVisible();
    case Id::reg_i_0: return driver.find(Id::reg_frame)->isVisible();
    case Id::Run1: return driver.form().timer1().isActive();
    case Id::Stavka_0: return driver.find(Id::st_frame)->isVisible();
    case Id::Minimize_0: return driver.form().isMinimized();
    case Id::i_close_0: return driver.form().hasEnded();
    default: qFatal("not a hot spot");
    }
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
    QTest::addColumn<Id>("spot");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("raised");
    // Click hot spots answer the left button only; MouseUp hot spots any button's release.
    const struct {
        Id spot;
        bool anyButton;
    } spots[] = {{Id::i_inf_0, false},  {Id::reg_i_0, true},     {Id::Run1, false},
                 {Id::Stavka_0, true}, {Id::Minimize_0, false}, {Id::i_close_0, true}};
    const struct {
        const char* name;
        Qt::MouseButton button;
    } buttons[] = {{"left", Qt::LeftButton}, {"right", Qt::RightButton}, {"middle", Qt::MiddleButton}};
    for (const auto& s : spots)
        for (const auto& b : buttons)
            QTest::addRow("%s %s", scene::name(s.spot).data(), b.name) << s.spot << b.button
                                                   << (s.anyButton || b.button == Qt::LeftButton);
}

void MouseTest::hotSpotButtons() {
    QFETCH(Id, spot);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, raised);
    FormDriver driver;
    QVERIFY(!handlerRan(driver, spot));
    driver.click(spot, button);
    QCOMPARE(handlerRan(driver, spot), raised);
}

void MouseTest::releasedElsewhere_data() {
    QTest::addColumn<Id>("spot");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("raised");
    // The hot spot that got the press gets the release, wherever the pointer went meanwhile.
    QTest::newRow("exit, left") << Id::i_close_0 << Qt::LeftButton << true;
    QTest::newRow("exit, right") << Id::i_close_0 << Qt::RightButton << true;
    QTest::newRow("registration, middle") << Id::reg_i_0 << Qt::MiddleButton << true;
    QTest::newRow("stakes, left") << Id::Stavka_0 << Qt::LeftButton << true;
    // A click needs the release on the hot spot.
    QTest::newRow("information, left") << Id::i_inf_0 << Qt::LeftButton << false;
    QTest::newRow("start, left") << Id::Run1 << Qt::LeftButton << false;
}

void MouseTest::releasedElsewhere() {
    QFETCH(Id, spot);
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
    QVERIFY(driver.form().timer1().isActive());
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
    QTest::addColumn<Id>("target");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("hides");
    QTest::newRow("background, left") << Id::Frame1 << Qt::LeftButton << true;
    QTest::newRow("background, right") << Id::Frame1 << Qt::RightButton << false;
    for (Id child : {Id::Image9, Id::Label4, Id::Label5, Id::ima, Id::Label6, Id::Label7, Id::Imag_0})
        QTest::newRow(scene::name(child).data()) << child << Qt::LeftButton << false;
}

void MouseTest::informationPanelHidesOnlyOnItsBackground() {
    QFETCH(Id, target);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, hides);
    FormDriver driver;
    driver.click(scene::Id::i_inf_0);
    driver.click(scene::Id::i_inf_0);  // a second click leaves it shown
    QVERIFY(driver.find(scene::Id::Frame1)->isVisible());
    // The panel's own background: its left margin, clear of every text and picture.
    const QPoint at = target == Id::Frame1 ? QPoint(212, 300) : driver.centreOf(target);
    QCOMPARE(driver.form().childAt(at)->objectName(), controlName(target));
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
    for (Id panel : {Id::Frame1, Id::reg_frame, Id::st_frame}) QVERIFY(driver.find(panel)->isVisible());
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
    QVERIFY(twice.form().timer1().isActive());
    QVERIFY(twice.state().pace == once.state().pace);
}

WINDOW_TEST_PROGRAM("window_mouse_test", MouseTest, WindowTests::Application::AsQTestMain);
#include "window_mouse_test.moc"
