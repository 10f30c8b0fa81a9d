// window_input_test.cpp: input that must not go astray: tooltips of disabled hot spots, clicks on an
// option button, keys after a panel is hidden, the name a stake is booked to, pasted names.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "embedded_fonts.h"
#include "form_driver.h"
#include "test_programs.h"

using scene::Id;

namespace {

// Rests the pointer on a control and says whether its tooltip came, after Qt's usual delay.
bool toolTipShownOver(FormDriver& driver, scene::Id name) {
    QWindow* window = driver.form().windowHandle();
    QTest::mouseMove(window, QPoint(400, 300));  // off the toolbar, so the next move is an arrival
    QToolTip::hideText();
    QTest::mouseMove(window, driver.centreOf(name));
    const QString expected = driver.find(name)->toolTip();
    return QTest::qWaitFor([&] { return QToolTip::isVisible() && QToolTip::text() == expected; }, 1500);
}

}  // namespace

class InputTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerGameFonts(); }

    void disabledHotSpotShowsNoToolTip();
    void optionTakesAClickAnywhereOnIt_data();
    void optionTakesAClickAnywhereOnIt();
    void keysNeverReachAHiddenControl_data();
    void keysNeverReachAHiddenControl();
    void stakeOnlyForTheNameShown_data();
    void stakeOnlyForTheNameShown();
    void pastedNameIsOneLine_data();
    void pastedNameIsOneLine();
};

// Disabled, a hot spot is as if it were not there; enabled again, its tooltip comes back.
void InputTest::disabledHotSpotShowsNoToolTip() {
    FormDriver driver;
    driver.registerPlayer(QStringLiteral("Анна"));
    QVERIFY(toolTipShownOver(driver, scene::Id::Stavka_0));
    QVERIFY(toolTipShownOver(driver, scene::Id::reg_i_0));
    driver.click(scene::Id::Run1);
    QVERIFY(!toolTipShownOver(driver, scene::Id::Stavka_0));
    QVERIFY(!toolTipShownOver(driver, scene::Id::reg_i_0));
    QVERIFY(toolTipShownOver(driver, scene::Id::Run1));
    QVERIFY(driver.runRaceToEnd() > 20);
    QVERIFY(toolTipShownOver(driver, scene::Id::Stavka_0));
    QVERIFY(!toolTipShownOver(driver, scene::Id::reg_i_0));  // registration stays closed after the first start
}

void InputTest::optionTakesAClickAnywhereOnIt_data() {
    QTest::addColumn<Id>("option");
    QTest::addColumn<QPoint>("at");  // in the option button's own pixels
    QTest::newRow("right end of Лошадь1") << Id::st_option1_1 << QPoint(86, 16);
    QTest::newRow("bottom right of Лошадь1") << Id::st_option1_1 << QPoint(88, 32);
    QTest::newRow("top left of Лошадь2") << Id::st_option1_2 << QPoint(0, 0);
    QTest::newRow("right end of Лошадь4") << Id::st_option1_4 << QPoint(79, 20);
}

void InputTest::optionTakesAClickAnywhereOnIt() {
    QFETCH(Id, option);
    QFETCH(QPoint, at);
    FormDriver driver;
    driver.click(scene::Id::Stavka_0);
    auto* button = driver.find<QRadioButton>(option);
    QVERIFY(button->rect().contains(at));
    const QPoint inWindow = button->mapTo(&driver.form(), at);
    driver.press(inWindow);
    driver.release(inWindow);
    QVERIFY(button->isChecked());
}

void InputTest::keysNeverReachAHiddenControl_data() {
    QTest::addColumn<Id>("closing");  // what hides the panel that had the focus; the name box: Enter in it
    QTest::newRow("registered with Enter") << Id::reg_text1;
    QTest::newRow("registration's Отменить") << Id::reg_command1;
    QTest::newRow("stakes' Отменить") << Id::st_Command2;
}

// Whatever hid the panel, the keys typed next change nothing, and no hidden button is clicked.
void InputTest::keysNeverReachAHiddenControl() {
    QFETCH(Id, closing);
    FormDriver driver;
    driver.registerPlayer(QStringLiteral("Анна"));
    driver.click(scene::Id::reg_i_0);
    QTest::keySequence(driver.focused(), QKeySequence::SelectAll);
    driver.type(QStringLiteral("Гена"));
    if (closing == Id::st_Command2) {
        driver.click(scene::Id::reg_command1);
        driver.click(scene::Id::Stavka_0);
        driver.find(scene::Id::st_Command2)->setFocus();
        driver.key(Qt::Key_Space);  // the button's own key closes its panel
    } else if (closing == Id::reg_text1) {
        driver.key(Qt::Key_Return);
        QCOMPARE(driver.state().nplayers, 2);
    } else {
        driver.click(closing);
    }
    QWidget* focused = driver.focused();
    QVERIFY(focused);
    QVERIFY2(focused->isVisible(), qPrintable(focused->objectName()));
    // The stakes panel opened with the mouse: the amount typed at once lands nowhere, and Space
    // clicks no button that kept the focus while hidden.
    driver.click(scene::Id::Stavka_0);
    driver.type(QStringLiteral("300"));
    driver.key(Qt::Key_Space);
    QCOMPARE(driver.find<QLineEdit>(scene::Id::st_text1)->text(), QString());
    QCOMPARE(driver.find<QLineEdit>(scene::Id::reg_text1)->text(), QStringLiteral("Гена"));
    QVERIFY(driver.find(scene::Id::st_frame)->isVisible());
    QCOMPARE(driver.state().nplayers, closing == Id::reg_text1 ? 2 : 1);
}

void InputTest::stakeOnlyForTheNameShown_data() {
    QTest::addColumn<QString>("field");  // the list's field at Ok
    QTest::addColumn<int>("charged");    // player 1 .. 2, 0: nobody
    QTest::newRow("another player's name") << "Борис" << 0;
    QTest::newRow("a name nobody has") << "Вера" << 0;
    QTest::newRow("the chosen name with a blank") << "Анна " << 0;
    QTest::newRow("the chosen name typed") << "Анна" << 1;
    QTest::newRow("empty: the player chosen last") << "" << 1;
}

// Анна picked, the panel closed and opened again, then the field typed into: Ok books only to the
// name the panel shows.
void InputTest::stakeOnlyForTheNameShown() {
    QFETCH(QString, field);
    QFETCH(int, charged);
    FormDriver driver;
    driver.registerPlayer(QStringLiteral("Анна"));
    driver.registerPlayer(QStringLiteral("Борис"));
    driver.click(scene::Id::Stavka_0);
    driver.find(scene::Id::st_combo1)->setFocus();
    driver.key(Qt::Key_Down);
    QCOMPARE(driver.state().cur, 1);
    driver.click(scene::Id::st_Command2);
    driver.click(scene::Id::Stavka_0);
    driver.find(scene::Id::st_combo1)->setFocus();
    driver.type(field);
    driver.find(scene::Id::st_text1)->setFocus();
    driver.type(QStringLiteral("300"));
    driver.click(scene::Id::st_option1_3);
    driver.click(scene::Id::st_command1);
    QCOMPARE(driver.state().players[1].credit, charged == 1 ? 1700 : 2000);
    QCOMPARE(driver.state().players[2].credit, 2000);
    QCOMPARE(driver.find(scene::Id::st_frame)->isVisible(), charged == 0);  // refused: stays open as typed
    QCOMPARE(driver.find<QComboBox>(scene::Id::st_combo1)->currentText(), field);
}

void InputTest::pastedNameIsOneLine_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("registered");
    QTest::newRow("line feed") << "Лиза\nМарк" << "Лиза Марк";
    QTest::newRow("CR LF") << "Лиза\r\nМарк" << "Лиза Марк";
    QTest::newRow("CR") << "Лиза\rМарк" << "Лиза Марк";
    QTest::newRow("trailing line break") << "Лиза\n" << "Лиза ";
    QTest::newRow("tab") << "Лиза\tМарк" << "Лиза Марк";
    QTest::newRow("ESC and DEL") << "Ли\x1bза\x7f" << "Лиза";
    QTest::newRow("NUL and BEL") << QString::fromUtf16(u"Л\0и\aза", 6) << "Лиза";
    QTest::newRow("blanks stay") << "  Лиза  " << "  Лиза  ";
}

// What is registered is exactly what the box shows, on one line.
void InputTest::pastedNameIsOneLine() {
    QFETCH(QString, pasted);
    QFETCH(QString, registered);
    FormDriver driver;
    QGuiApplication::clipboard()->setText(pasted);
    driver.click(scene::Id::reg_i_0);
    QTest::keySequence(driver.focused(), QKeySequence::Paste);
    auto* box = driver.find<QLineEdit>(scene::Id::reg_text1);
    QCOMPARE(box->text(), registered);
    driver.key(Qt::Key_Return);
    QCOMPARE(fromGame(driver.state().players[1].name), registered);
    QCOMPARE(driver.caption(scene::Id::Label2_0), registered);
    QCOMPARE(driver.find<QComboBox>(scene::Id::st_combo1)->itemText(0), registered);
}

WINDOW_TEST_PROGRAM("window_input_test", InputTest, WindowTests::Application::AsQTestMain);
#include "window_input_test.moc"
