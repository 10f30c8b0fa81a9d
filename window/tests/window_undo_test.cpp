// window_undo_test.cpp: the fields the rules empty start with no undo history, so at a shared
// keyboard Ctrl+Z never brings back what an earlier player typed.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "form_driver.h"
#include "game_fonts.h"

class UndoTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerGameFonts(); }

    void emptiedFieldForgetsEarlierText_data();
    void emptiedFieldForgetsEarlierText();
};

namespace {

QLineEdit* fieldOf(FormDriver& driver, const QString& name) {
    if (auto* list = driver.form().findChild<QComboBox*>(name)) return list->lineEdit();
    return driver.find<QLineEdit>(name);
}

// Types into the field with the keyboard, as a player does: its text is what was typed.
void typeInto(FormDriver& driver, QLineEdit* field, const QString& text) {
    field->setFocus();
    QTest::keySequence(field, QKeySequence::SelectAll);
    driver.type(text);
    QCOMPARE(field->text(), text);
}

}  // namespace

void UndoTest::emptiedFieldForgetsEarlierText_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("leave");  // how the earlier player leaves the panel
    QTest::newRow("amount, after Ok") << "st_text1"
                                      << "st_command1";
    QTest::newRow("amount, after Отменить") << "st_text1"
                                            << "st_Command2";
    QTest::newRow("name list, after Отменить") << "st_combo1"
                                               << "st_Command2";
}

// Two players at one keyboard: the first types and leaves the panel, the second opens it, types,
// and undoes again and again. The field goes back to empty and no further: the first player's text
// never comes back, on the second opening nor after a race.
void UndoTest::emptiedFieldForgetsEarlierText() {
    QFETCH(QString, field);
    QFETCH(QString, leave);
    FormDriver driver;
    driver.registerPlayer(QStringLiteral("Вася"));
    driver.registerPlayer(QStringLiteral("Петя"));
    const QStringList typed{QStringLiteral("45"), QStringLiteral("300"), QStringLiteral("7")};
    for (int opening = 0; opening < typed.size(); ++opening) {
        driver.click(QStringLiteral("Stavka(0)"));
        QLineEdit* box = fieldOf(driver, field);
        QCOMPARE(box->text(), QString());
        QVERIFY2(!box->isUndoAvailable(), qPrintable(QStringLiteral("opening %1").arg(opening + 1)));
        typeInto(driver, box, typed[opening]);
        for (int undo = 0; undo < 5; ++undo) QTest::keySequence(box, QKeySequence::Undo);
        QCOMPARE(box->text(), QString());
        typeInto(driver, box, typed[opening]);
        driver.click(leave);
        // A race between the openings: the rules empty the fields again at the next one.
        if (opening == 1) {
            driver.click(QStringLiteral("Run1"));
            driver.runRaceToEnd();
        }
    }
}

QTEST_MAIN(UndoTest)
#include "window_undo_test.moc"
