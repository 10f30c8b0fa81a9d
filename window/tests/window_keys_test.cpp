// window_keys_test.cpp: Enter, Escape and Tab in the two panels, and the name list under the keyboard.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "embedded_fonts.h"
#include "form_driver.h"
#include "test_programs.h"

using scene::Id;

class KeysTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerGameFonts(); }

    void enterInRegistration_data();
    void enterInRegistration();
    void enterInStakes_data();
    void enterInStakes();
    void escapeDoesNothing();
    void tabOrder_data();
    void tabOrder();
    void typedNameChoosesNobody();
    void arrowKeysChooseFromTheList();
    void enterInOpenListPicksTheEntry();
    void commandKeyWithTheListOpen_data();
    void commandKeyWithTheListOpen();
    void horseArrowsGoRoundInNumberOrder_data();
    void horseArrowsGoRoundInNumberOrder();
    void registrationLeavesTheListFieldAlone();
    void focusedControlShowsIt_data();
    void focusedControlShowsIt();
};

void KeysTest::enterInRegistration_data() {
    QTest::addColumn<Id>("focus");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("registers");
    // Enter clicks the focused button; elsewhere it clicks "Ok", the default button.
    QTest::newRow("name box, Return") << Id::reg_text1 << Qt::Key_Return << true;
    QTest::newRow("name box, keypad Enter") << Id::reg_text1 << Qt::Key_Enter << true;
    QTest::newRow("on Ok") << Id::reg_command2 << Qt::Key_Return << true;
    QTest::newRow("on Отменить") << Id::reg_command1 << Qt::Key_Return << false;
}

void KeysTest::enterInRegistration() {
    QFETCH(Id, focus);
    QFETCH(Qt::Key, key);
    QFETCH(bool, registers);
    FormDriver driver;
    driver.click(scene::Id::reg_i_0);
    QCOMPARE(driver.focused(), driver.find(scene::Id::reg_text1));
    driver.type(QStringLiteral("Вася"));
    driver.find(focus)->setFocus();
    driver.key(key);
    QVERIFY(!driver.find(scene::Id::reg_frame)->isVisible());  // both buttons close the panel
    QCOMPARE(driver.state().nplayers, registers ? 1 : 0);
    QCOMPARE(driver.caption(scene::Id::Label2_0), registers ? QStringLiteral("Вася") : QString());
}

void KeysTest::enterInStakes_data() {
    QTest::addColumn<Id>("focus");
    QTest::addColumn<bool>("registrationShown");
    QTest::addColumn<bool>("staked");
    QTest::addColumn<bool>("registered");
    QTest::newRow("on Ok") << Id::st_command1 << false << true << false;
    QTest::newRow("on Отменить") << Id::st_Command2 << false << false << false;
    // With no default button shown, Enter in the amount box does nothing.
    QTest::newRow("amount box") << Id::st_text1 << false << false << false;
    // With the registration panel shown too, Enter anywhere but on a button is its "Ok".
    QTest::newRow("amount box, registration shown") << Id::st_text1 << true << false << true;
    QTest::newRow("option, registration shown") << Id::st_option1_2 << true << false << true;
    QTest::newRow("on Ok, registration shown") << Id::st_command1 << true << true << false;
}

void KeysTest::enterInStakes() {
    QFETCH(Id, focus);
    QFETCH(bool, registrationShown);
    QFETCH(bool, staked);
    QFETCH(bool, registered);
    FormDriver driver;
    driver.registerPlayer(QStringLiteral("Вася"));
    driver.click(scene::Id::Stavka_0);
    driver.find(scene::Id::st_combo1)->setFocus();
    driver.key(Qt::Key_Down);  // chooses Вася
    driver.find(scene::Id::st_text1)->setFocus();
    driver.type(QStringLiteral("300"));
    driver.click(scene::Id::st_option1_2);
    if (registrationShown) {
        driver.click(scene::Id::reg_i_0);
        QTest::keySequence(driver.focused(), QKeySequence::SelectAll);
        driver.type(QStringLiteral("Петя"));
    }
    driver.find(focus)->setFocus();
    driver.key(Qt::Key_Return);
    QCOMPARE(driver.state().players[1].credit, staked ? 1700 : 2000);
    QCOMPARE(driver.caption(scene::Id::Label2_0), staked ? QStringLiteral("Вася (2)") : QStringLiteral("Вася"));
    QCOMPARE(driver.state().nplayers, registered ? 2 : 1);
    const bool stakesClosed = staked || focus == Id::st_Command2;
    QCOMPARE(driver.find(scene::Id::st_frame)->isVisible(), !stakesClosed);
}

void KeysTest::escapeDoesNothing() {
    FormDriver driver;
    driver.click(scene::Id::reg_i_0);
    driver.type(QStringLiteral("Вася"));
    driver.click(scene::Id::Stavka_0);
    for (Id focus : {Id::reg_text1, Id::reg_command1, Id::reg_command2, Id::st_combo1, Id::st_text1, Id::st_command1,
                              Id::st_Command2}) {
        driver.find(focus)->setFocus();
        driver.key(Qt::Key_Escape);
    }
    QVERIFY(driver.find(scene::Id::reg_frame)->isVisible());
    QVERIFY(driver.find(scene::Id::st_frame)->isVisible());
    QCOMPARE(driver.state().nplayers, 0);
    QCOMPARE(driver.find<QLineEdit>(scene::Id::reg_text1)->text(), QStringLiteral("Вася"));
}

void KeysTest::tabOrder_data() {
    QTest::addColumn<QList<Id>>("panels");
    QTest::addColumn<QList<Id>>("round");
    // Hidden panels' controls are skipped; each round comes back to where it began.
    QTest::newRow("registration") << QList<Id>{Id::reg_frame}
                                  << QList<Id>{Id::reg_command1, Id::reg_text1, Id::reg_command2, Id::reg_command1};
    QTest::newRow("stakes") << QList<Id>{Id::st_frame}
                            << QList<Id>{Id::st_combo1, Id::st_text1, Id::st_option1_1, Id::st_command1, Id::st_Command2,
                                           Id::st_combo1};
    QTest::newRow("both") << QList<Id>{Id::reg_frame, Id::st_frame}
                          << QList<Id>{Id::reg_command2, Id::st_combo1, Id::st_text1, Id::st_option1_1, Id::st_command1,
                                         Id::st_Command2, Id::reg_command1, Id::reg_text1, Id::reg_command2};
}

void KeysTest::tabOrder() {
    QFETCH(QList<Id>, panels);
    QFETCH(QList<Id>, round);
    FormDriver driver;
    for (Id panel : panels) driver.find(panel)->show();
    driver.find(round.first())->setFocus();
    for (qsizetype i = 1; i < round.size(); ++i) {
        driver.key(Qt::Key_Tab);
        QCOMPARE(driver.focused()->objectName(), controlName(round[i]));
    }
}

// Typing a registered name into the list's field, then Enter or leaving the field, is typing: nobody
// is chosen, the credit line stays empty and the list keeps its entries.
void KeysTest::typedNameChoosesNobody() {
    FormDriver driver;
    driver.registerPlayer(QStringLiteral("Вася"));
    driver.registerPlayer(QStringLiteral("Петя"));
    driver.click(scene::Id::Stavka_0);
    auto* list = driver.find<QComboBox>(scene::Id::st_combo1);
    list->setFocus();
    driver.type(QStringLiteral("Петя"));
    driver.key(Qt::Key_Return);
    driver.key(Qt::Key_Tab);
    QCOMPARE(driver.state().cur, 0);
    QCOMPARE(driver.caption(scene::Id::st_label2), QString());
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(list->currentText(), QStringLiteral("Петя"));
    // Ok books nothing: nobody is chosen.
    driver.find(scene::Id::st_text1)->setFocus();
    driver.type(QStringLiteral("100"));
    driver.click(scene::Id::st_option1_1);
    driver.click(scene::Id::st_command1);
    QCOMPARE(driver.state().players[2].credit, 2000);
    QCOMPARE(driver.state().players[1].credit, 2000);
}

void KeysTest::arrowKeysChooseFromTheList() {
    FormDriver driver;
    driver.registerPlayer(QStringLiteral("Вася"));
    driver.registerPlayer(QStringLiteral("Петя"));
    driver.click(scene::Id::Stavka_0);
    driver.find(scene::Id::st_combo1)->setFocus();
    driver.key(Qt::Key_Down);
    QCOMPARE(driver.state().cur, 1);
    driver.key(Qt::Key_Down);
    QCOMPARE(driver.state().cur, 2);
    QCOMPARE(driver.caption(scene::Id::st_label2), QStringLiteral("Ваш кредит: 2000 долларов"));
    // Reopening the panel empties the field and the credit line but keeps the rules' choice; the
    // list chooses nobody, so the first arrow down picks the first name, not the one after Петя.
    driver.click(scene::Id::st_Command2);
    driver.click(scene::Id::Stavka_0);
    auto* list = driver.find<QComboBox>(scene::Id::st_combo1);
    QCOMPARE(list->currentText(), QString());
    QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(driver.caption(scene::Id::st_label2), QString());
    QCOMPARE(driver.state().cur, 2);
    list->setFocus();
    driver.key(Qt::Key_Down);
    QCOMPARE(driver.state().cur, 1);
    QCOMPARE(list->currentText(), QStringLiteral("Вася"));
}

// An open list keeps Enter for itself: it picks the entry and clicks no default button.
void KeysTest::enterInOpenListPicksTheEntry() {
    FormDriver driver;
    driver.registerPlayer(QStringLiteral("Вася"));
    driver.registerPlayer(QStringLiteral("Петя"));
    driver.click(scene::Id::reg_i_0);
    driver.click(scene::Id::Stavka_0);
    auto* list = driver.find<QComboBox>(scene::Id::st_combo1);
    list->setFocus();
    list->showPopup();
    QTRY_VERIFY(QApplication::activePopupWidget());
    // The keyboard of an open list goes to its view.
    QTest::keyClick(list->view(), Qt::Key_Down);
    QTest::keyClick(list->view(), Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(driver.state().cur >= 1);
    QCOMPARE(driver.state().nplayers, 2);  // "Ok" of the registration panel was not clicked
    QVERIFY(driver.find(scene::Id::reg_frame)->isVisible());
}

void KeysTest::commandKeyWithTheListOpen_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<std::optional<scene::Id>>("shownAfter");  // the panel the command shows; none: the race runs
    QTest::newRow("F1") << int(Qt::Key_F1) << std::optional(scene::Id::Frame1);
    QTest::newRow("F2") << int(Qt::Key_F2) << std::optional(scene::Id::reg_frame);
    QTest::newRow("F5") << int(Qt::Key_F5) << std::optional<scene::Id>();
}

// The toolbar's keys work wherever the focus is, the open drop-down too: it closes and the
// command runs at once, not after an Escape.
void KeysTest::commandKeyWithTheListOpen() {
    QFETCH(int, key);
    QFETCH(std::optional<scene::Id>, shownAfter);
    FormDriver driver;
    driver.registerPlayer(QStringLiteral("Вася"));
    driver.click(scene::Id::Stavka_0);
    auto* list = driver.find<QComboBox>(scene::Id::st_combo1);
    list->setFocus();
    list->showPopup();
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(list->view(), Qt::Key(key));
    QTRY_VERIFY(!QApplication::activePopupWidget());
    if (!shownAfter) QVERIFY(driver.form().timer1().isActive());
    else QVERIFY(driver.find(*shownAfter)->isVisible());
}

void KeysTest::horseArrowsGoRoundInNumberOrder_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    for (int from = 1; from <= 4; ++from) {
        const int next = from % 4 + 1;
        const int previous = (from + 2) % 4 + 1;
        QTest::addRow("Down from %d", from) << from << int(Qt::Key_Down) << next;
        QTest::addRow("Right from %d", from) << from << int(Qt::Key_Right) << next;
        QTest::addRow("Up from %d", from) << from << int(Qt::Key_Up) << previous;
        QTest::addRow("Left from %d", from) << from << int(Qt::Key_Left) << previous;
    }
}

// Down and Right choose the next horse by number, Up and Left the one before, round the ends;
// the horses' places on the panel (two columns) do not matter.
void KeysTest::horseArrowsGoRoundInNumberOrder() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    FormDriver driver;
    driver.click(scene::Id::Stavka_0);
    driver.click(scene::horseOption(from));
    driver.find(scene::horseOption(from))->setFocus(Qt::TabFocusReason);
    driver.key(Qt::Key(key));
    for (int horse = 1; horse <= 4; ++horse)
        QCOMPARE(driver.find<QRadioButton>(scene::horseOption(horse))->isChecked(), horse == to);
    QCOMPARE(driver.focused(), driver.find(scene::horseOption(to)));
}

// The first name added to an empty list would become its chosen entry and fill the field.
void KeysTest::registrationLeavesTheListFieldAlone() {
    FormDriver driver;
    driver.click(scene::Id::reg_i_0);
    driver.type(QStringLiteral("Вася"));
    driver.click(scene::Id::Stavka_0);
    auto* list = driver.find<QComboBox>(scene::Id::st_combo1);
    list->setFocus();
    driver.type(QStringLiteral("кто-то"));
    // The stakes panel lies over the registration panel; Enter in the name box is its "Ok".
    driver.find(scene::Id::reg_text1)->setFocus();
    driver.key(Qt::Key_Return);
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->itemText(0), QStringLiteral("Вася"));
    QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(list->currentText(), QStringLiteral("кто-то"));
    QCOMPARE(driver.state().cur, 0);
}

void KeysTest::focusedControlShowsIt_data() {
    QTest::addColumn<Id>("control");
    for (Id name : {Id::reg_command1, Id::reg_text1, Id::reg_command2, Id::st_combo1, Id::st_text1, Id::st_option1_1,
                             Id::st_option1_4, Id::st_command1, Id::st_Command2})
        QTest::newRow(scene::name(name).data()) << name;
}

// The flat boxes and the list show no frame of their own, and a text cursor blinks: a frame in the
// focus colour lies round whatever has the focus, on the screen, and goes with the focus.
void KeysTest::focusedControlShowsIt() {
    QFETCH(Id, control);
    FormDriver driver;
    const bool registration = scene::row(control).container == Id::reg_frame;
    driver.click(registration ? scene::Id::reg_i_0 : scene::Id::Stavka_0);
    QWidget* target = driver.find(control);
    target->setFocus(Qt::TabFocusReason);
    const QImage shot = driver.form().grab().toImage();
    const QRect box(target->mapTo(&driver.form(), QPoint()), target->size());
    const QColor amber(255, 214, 10);
    for (QPoint outside : {QPoint(box.left() - 1, box.center().y()), QPoint(box.right() + 1, box.center().y()),
                           QPoint(box.center().x(), box.top() - 1), QPoint(box.center().x(), box.bottom() + 1)})
        QCOMPARE(shot.pixelColor(outside), amber);
    // Hidden with its panel, the control has lost the focus and the frame is gone.
    driver.click(registration ? scene::Id::reg_command1 : scene::Id::st_Command2);
    const QImage after = driver.form().grab().toImage();
    QVERIFY(after.pixelColor(box.left() - 1, box.center().y()) != amber);
}

WINDOW_TEST_PROGRAM("window_keys_test", KeysTest, WindowTests::Application::AsQTestMain);
#include "window_keys_test.moc"
