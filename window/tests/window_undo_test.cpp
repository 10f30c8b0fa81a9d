// window_undo_test.cpp: the fields the rules empty start with no undo history, so at a shared
// keyboard Ctrl+Z never brings back what an earlier player typed.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "embedded_fonts.h"
#include "form_driver.h"
#include "test_programs.h"

class UndoTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerGameFonts(); }

    void emptiedFieldForgetsEarlierText_data();
    void emptiedFieldForgetsEarlierText();
};

namespace {

QLineEdit* fieldOf(FormDriver& driver, scene::Id name) {
    if (auto* list = qobject_cast<QComboBox*>(driver.find(name))) return list->lineEdit();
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
    QTest::addColumn<scene::Id>("field");
    QTest::addColumn<scene::Id>("leave");  // how the earlier player leaves the panel
    QTest::newRow("amount, after Ok") << scene::Id::st_text1
                                      << scene::Id::st_command1;
    QTest::newRow("amount, after Отменить") << scene::Id::st_text1
                                            << scene::Id::st_Command2;
    QTest::newRow("name list, after Отменить") << scene::Id::st_combo1
                                               << scene::Id::st_Command2;
}

// Two players at one keyboard: the first types and leaves the panel, the second opens it, types,
// and undoes again and again. The field goes back to empty and no further: the first player's text
// never comes back, on the second opening nor after a race.
void UndoTest::emptiedFieldForgetsEarlierText() {
    QFETCH(scene::Id, field);
    QFETCH(scene::Id, leave);
    FormDriver driver;
    driver.registerPlayer(QStringLiteral("Вася"));
    driver.registerPlayer(QStringLiteral("Петя"));
    const QStringList typed{QStringLiteral("45"), QStringLiteral("300"), QStringLiteral("7")};
    for (int opening = 0; opening < typed.size(); ++opening) {
        driver.click(scene::Id::Stavka_0);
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
            driver.click(scene::Id::Run1);
            driver.runRaceToEnd();
        }
    }
}

WINDOW_TEST_PROGRAM("window_undo_test", UndoTest, WindowTests::Application::AsQTestMain);
#include "window_undo_test.moc"
