// window_commands_test.cpp: the toolbar's commands from the keyboard and the accessibility interface.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "embedded_fonts.h"
#include "form_driver.h"
#include "test_programs.h"

namespace {

using scene::Id;

// A key as the player presses it: to whatever has the focus, the window itself if nothing inside does.
void press(FormDriver& driver, QKeyCombination key) {
    QWidget* target = driver.focused() ? driver.focused() : &driver.form();
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
}

// The press action of a hot spot as a screen reader calls it.
void pressByAssistant(FormDriver& driver, Id hotSpot) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(driver.find(hotSpot));
    QVERIFY(face && face->actionInterface());
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

void raceToEnd(FormDriver& driver) {
    QVERIFY(driver.runRaceToEnd() > 20);
}

}  // namespace

class CommandsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerGameFonts(); }

    void wholeGameByKeyboard();
    void disabledCommandDoesNothing_data();
    void disabledCommandDoesNothing();
    void f1TogglesTheInformationPanel();
    void windowKeys();
    void keysLeaveTypingAlone_data();
    void keysLeaveTypingAlone();
    void hotSpotsAsPushButtons();
};

// Two players register, one stakes with the arrows and Tab, F5 starts, the race is settled.
void CommandsTest::wholeGameByKeyboard() {
    FormDriver driver(3);
    press(driver, Qt::Key_F2);
    QCOMPARE(driver.focused(), driver.find(scene::Id::reg_text1));
    driver.type(QStringLiteral("Анна"));
    press(driver, Qt::Key_Return);
    press(driver, Qt::Key_F2);
    QCOMPARE(driver.focused(), driver.find(scene::Id::reg_text1));
    driver.type(QStringLiteral("Борис"));  // F2 selected "Анна", so the new name replaces it
    press(driver, Qt::Key_Return);
    QCOMPARE(driver.state().nplayers, 2);
    QVERIFY(!driver.find(scene::Id::reg_frame)->isVisible());

    press(driver, Qt::Key_F3);
    QVERIFY(driver.find(scene::Id::st_frame)->isVisible());
    QCOMPARE(driver.focused(), driver.find(scene::Id::st_combo1));
    press(driver, Qt::Key_Down);
    press(driver, Qt::Key_Down);
    QCOMPARE(driver.state().cur, 2);  // a real choice: Борис, with his credit line
    QCOMPARE(driver.caption(scene::Id::st_label2), QStringLiteral("Ваш кредит: 2000 долларов"));
    press(driver, Qt::Key_Tab);
    QCOMPARE(driver.focused(), driver.find(scene::Id::st_text1));
    driver.type(QStringLiteral("300"));
    press(driver, Qt::Key_Tab);
    QCOMPARE(driver.focused(), driver.find(scene::Id::st_option1_1));
    press(driver, Qt::Key_Down);  // no horse chosen yet: the arrow moves to Лошадь2 and chooses it
    QVERIFY(driver.find<QRadioButton>(scene::Id::st_option1_2)->isChecked());
    QVERIFY(!driver.find<QRadioButton>(scene::Id::st_option1_1)->isChecked());
    press(driver, Qt::Key_Tab);
    QCOMPARE(driver.focused(), driver.find(scene::Id::st_command1));
    press(driver, Qt::Key_Return);
    QCOMPARE(driver.state().players[2].credit, 1700);
    QCOMPARE(driver.state().players[2].stake[2], 300);
    QCOMPARE(driver.caption(scene::Id::Label2_1), QStringLiteral("Борис (2)"));
    QVERIFY(!driver.find(scene::Id::st_frame)->isVisible());

    press(driver, Qt::Key_F5);
    QVERIFY(driver.form().timer1().isActive());
    raceToEnd(driver);
    const int winner = driver.state().winner;
    QCOMPARE(driver.caption(scene::Id::Label1), QStringLiteral("Победила %1 лошадь").arg(winner));
    QCOMPARE(driver.state().players[2].credit, winner == 2 ? 2600 : 1700);
}

void CommandsTest::disabledCommandDoesNothing_data() {
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<bool>("raceRunning");
    QTest::addColumn<Id>("hotSpot");
    QTest::addColumn<int>("key");
    QTest::addColumn<Id>("panel");
    // Stakes are closed during a race; registration from the first start on, also between races.
    QTest::newRow("F3 during a race") << true << true << Id::Stavka_0 << int(Qt::Key_F3) << Id::st_frame;
    QTest::newRow("F2 during the first race") << true << true << Id::reg_i_0 << int(Qt::Key_F2) << Id::reg_frame;
    QTest::newRow("F2 after the first race") << true << false << Id::reg_i_0 << int(Qt::Key_F2) << Id::reg_frame;
    QTest::newRow("pressed stakes during a race") << false << true << Id::Stavka_0 << 0 << Id::st_frame;
    QTest::newRow("pressed registration after the first race") << false << false << Id::reg_i_0 << 0 << Id::reg_frame;
}

void CommandsTest::disabledCommandDoesNothing() {
    QFETCH(bool, byKey);
    QFETCH(bool, raceRunning);
    QFETCH(Id, hotSpot);
    QFETCH(int, key);
    QFETCH(Id, panel);
    FormDriver driver;
    driver.registerPlayer(QStringLiteral("Анна"));
    press(driver, Qt::Key_F5);
    if (!raceRunning) raceToEnd(driver);
    const QString winnerLine = driver.caption(scene::Id::Label1);
    if (byKey) press(driver, Qt::Key(key));
    else pressByAssistant(driver, hotSpot);
    QVERIFY(!driver.find(panel)->isVisible());
    QCOMPARE(driver.caption(scene::Id::Label1), winnerLine);  // the stakes handler would have cleared it
    // The start stays enabled: during a race it draws only the paces to come, and the runners carry
    // on from where they are, off the start after a tick; between races it starts the next race.
    if (raceRunning) driver.form().Timer1_Timer();
    const auto pos = driver.state().pos;
    const auto steps = driver.state().stepno;
    QCOMPARE(pos[1] != game::kStartPos, raceRunning);
    press(driver, Qt::Key_F5);
    QVERIFY(driver.state().raceRunning());
    QCOMPARE(driver.state().pos, pos);
    QCOMPARE(driver.state().stepno, steps);
}

void CommandsTest::f1TogglesTheInformationPanel() {
    FormDriver driver;
    QWidget* panel = driver.find(scene::Id::Frame1);
    press(driver, Qt::Key_F1);
    QVERIFY(panel->isVisible());
    press(driver, Qt::Key_F1);
    QVERIFY(!panel->isVisible());
    // The hot spot only shows it, as before; F1 from inside a panel toggles it all the same.
    driver.click(scene::Id::i_inf_0);
    driver.click(scene::Id::i_inf_0);
    QVERIFY(panel->isVisible());
    press(driver, Qt::Key_F2);
    QCOMPARE(driver.focused(), driver.find(scene::Id::reg_text1));
    press(driver, Qt::Key_F1);
    QVERIFY(!panel->isVisible());
    QVERIFY(driver.find(scene::Id::reg_frame)->isVisible());
}

void CommandsTest::windowKeys() {
    FormDriver driver;
    press(driver, Qt::Key_F2);
    press(driver, QKeyCombination(Qt::ControlModifier, Qt::Key_M));
    QTRY_VERIFY(driver.form().isMinimized());
    driver.form().showGame();
    QVERIFY(QTest::qWaitForWindowActive(&driver.form()));
    QSignalSpy ended(&driver.form(), &Form1::programEnded);
    press(driver, Qt::Key_F5);
    press(driver, QKeyCombination(Qt::ControlModifier, Qt::Key_Q));
    QCOMPARE(ended.count(), 1);
    QVERIFY(driver.form().hasEnded());
    QVERIFY(!driver.form().timer1().isActive());
}

void CommandsTest::keysLeaveTypingAlone_data() {
    QTest::addColumn<Id>("field");
    QTest::newRow("name box") << Id::reg_text1;
    QTest::newRow("amount box") << Id::st_text1;
    QTest::newRow("list's field") << Id::st_combo1;
}

// The command keys run their commands and type nothing; letters, Home, End and Backspace still edit.
void CommandsTest::keysLeaveTypingAlone() {
    QFETCH(Id, field);
    FormDriver driver;
    driver.registerPlayer(QStringLiteral("Анна"));
    driver.click(scene::Id::reg_i_0);
    driver.click(scene::Id::Stavka_0);
    QWidget* control = driver.find(field);
    control->setFocus();
    auto* list = qobject_cast<QComboBox*>(control);
    QLineEdit* box = list ? list->lineEdit() : qobject_cast<QLineEdit*>(control);
    box->clear();
    driver.type(QStringLiteral("мq"));
    press(driver, Qt::Key_F1);
    press(driver, Qt::Key_F1);
    for (Qt::Key key : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F12, Qt::Key_Home}) press(driver, key);
    driver.type(QStringLiteral("M"));
    press(driver, Qt::Key_End);
    press(driver, Qt::Key_Backspace);
    QCOMPARE(box->text(), QStringLiteral("Mм"));
    QCOMPARE(driver.focused(), control);
    QVERIFY(driver.form().timer1().isActive());  // F5 did start the race
}

// What a screen reader is told of each hot spot: a push button with its words, a press and a key.
void CommandsTest::hotSpotsAsPushButtons() {
    FormDriver driver;
    const struct {
        Id spot;
        const char* name;
        const char* key;
    } spots[] = {{Id::i_inf_0, "Информация", "F1"},       {Id::reg_i_0, "Регистрация", "F2"},
                 {Id::Run1, "Старт", "F5"},                {Id::Stavka_0, "Сделать ставки", "F3"},
                 {Id::Minimize_0, "Свернуть", "Ctrl+M"}, {Id::i_close_0, "Выход", "Ctrl+Q"}};
    for (const auto& s : spots) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(driver.find(s.spot));
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Button);
        QCOMPARE(face->text(QAccessible::Name), QString::fromUtf8(s.name));
        QVERIFY(!face->text(QAccessible::Description).isEmpty());
        QVERIFY(face->text(QAccessible::Description) != driver.find(s.spot)->toolTip());
        QAccessibleActionInterface* actions = face->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList{QString::fromUtf8(s.key)});
        QVERIFY(!face->state().disabled);
    }
    // Pressing "Старт" runs a race, and the two hot spots it closes read as disabled.
    pressByAssistant(driver, Id::Run1);
    QVERIFY(driver.form().timer1().isActive());
    QVERIFY(QAccessible::queryAccessibleInterface(driver.find(scene::Id::Stavka_0))->state().disabled);
    QVERIFY(QAccessible::queryAccessibleInterface(driver.find(scene::Id::reg_i_0))->state().disabled);
    raceToEnd(driver);
    QVERIFY(!QAccessible::queryAccessibleInterface(driver.find(scene::Id::Stavka_0))->state().disabled);
}

WINDOW_TEST_PROGRAM("window_commands_test", CommandsTest, WindowTests::Application::AsQTestMain);
#include "window_commands_test.moc"
