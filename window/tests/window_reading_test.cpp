// window_reading_test.cpp: what a screen reader finds besides the announcements: the window's description, the
// chosen player's credit on the name list, names told apart, the runners and addresses in the tree.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QTest>

#include "announcements.h"
#include "embedded_fonts.h"
#include "form_driver.h"
#include "narrator.h"
#include "scene/addresses.h"
#include "test_programs.h"

namespace {

// The accessible children of the window's accessible face, by name, with their roles.
QMap<QString, QAccessible::Role> childrenOf(QObject* object) {
    QMap<QString, QAccessible::Role> children;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    for (int i = 0; face && i < face->childCount(); ++i)
        if (QAccessibleInterface* child = face->child(i)) children.insert(child->text(QAccessible::Name), child->role());
    return children;
}

}  // namespace

class ReadingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerGameFonts(); }

    void windowDescriptionTellsTheGameThenTheKeysKey();
    void keysKeySaysEveryKey();
    void nameListDescribesTheChosenPlayersCredit();
    void spokenName_data();
    void spokenName();
    void namesThatSoundAlikeAreToldApart();
    void minimisingAndEndingAreSaid();
    void runnersAndAddressesAreInTheTree();
};

void ReadingTest::windowDescriptionTellsTheGameThenTheKeysKey() {
    FormDriver driver;
    const QString first = driver.form().accessibleDescription();
    QVERIFY2(first.startsWith(QStringLiteral("Ставки на скачки, до четырёх игроков. Сначала регистрация. Клавиши: F1 — ")),
             qPrintable(first));
    for (const char* key : {"F2 — Регистрация", "F3 — Сделать ставки", "F5 — Старт", "F4 — Забег", "F6 — Клавиши"})
        QVERIFY2(first.contains(QString::fromUtf8(key)), key);
    driver.click(scene::Id::reg_i_0);
    QCOMPARE(driver.form().accessibleDescription(), QStringLiteral("Клавиши — F6."));
}

// Every command with its key, whatever the focus, the toolbar's in its order.
void ReadingTest::keysKeySaysEveryKey() {
    FormDriver driver;
    driver.click(scene::Id::reg_i_0);
    Announcements announcements;
    driver.key(Qt::Key_F6);
    QCOMPARE(announcements.said,
             QStringList{"Клавиши: F1 — Информация, F2 — Регистрация, F5 — Старт, F3 — Сделать ставки, Ctrl+M — Свернуть, "
                         "Ctrl+Q — Выход, F11 — Во весь экран, F4 — Забег, F6 — Клавиши."});
}

// A screen reader says a description as it changes on the focused list, and on "where am I":
// the chosen player's credit, and nothing while nobody is chosen.
void ReadingTest::nameListDescribesTheChosenPlayersCredit() {
    FormDriver driver;
    driver.registerPlayer(QStringLiteral("Вася"));
    driver.registerPlayer(QStringLiteral("Петя"));
    auto* list = driver.find(scene::Id::st_combo1);
    driver.click(scene::Id::Stavka_0);
    QCOMPARE(list->accessibleDescription(), QString());
    driver.choosePlayer(2);
    QCOMPARE(list->accessibleDescription(), QStringLiteral("Ваш кредит: 2000 долларов"));
    driver.click(scene::Id::st_Command2);
    driver.stake(2, QStringLiteral("150"), 3);
    driver.click(scene::Id::Stavka_0);
    QCOMPARE(list->accessibleDescription(), QString());
    driver.choosePlayer(2);
    QCOMPARE(list->accessibleDescription(), QStringLiteral("Ваш кредит: 1850 долларов"));
}

void ReadingTest::spokenName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("no blank") << "Ann" << "Ann";
    QTest::newRow("a blank at the end") << "Ann " << "Ann, пробелов в конце: 1";
    QTest::newRow("three at the end") << "Ann   " << "Ann, пробелов в конце: 3";
    QTest::newRow("a blank inside is heard") << "Ann Lee" << "Ann Lee";
    QTest::newRow("blanks alone") << "  " << "  ";
}

void ReadingTest::spokenName() {
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    QCOMPARE(::spokenName(name), spoken);
}

void ReadingTest::namesThatSoundAlikeAreToldApart() {
    FormDriver driver;
    Announcements announcements;
    driver.registerPlayer(QStringLiteral("Ann"));
    driver.registerPlayer(QStringLiteral("Ann "));
    QCOMPARE(announcements.said, (QStringList{"Зарегистрирован игрок Ann, кредит 2000 долларов.",
                                              "Зарегистрирован игрок Ann, пробелов в конце: 1, кредит 2000 долларов."}));
}

void ReadingTest::minimisingAndEndingAreSaid() {
    FormDriver driver;
    Announcements announcements;
    QTest::keyClick(&driver.form(), Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(announcements.said, QStringList{"Окно свёрнуто."});
    driver.form().showGame();
    QTest::keyClick(&driver.form(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY2(announcements.said == (QStringList{"Окно свёрнуто.", "Игра окончена."}), qPrintable(announcements.said.join(u" | ")));
    QVERIFY(driver.form().hasEnded());
}

// The runners as graphics named by their horse, the addresses as their text; the other pictures
// (the animation cells, the title) stay out.
void ReadingTest::runnersAndAddressesAreInTheTree() {
    FormDriver driver;
    const auto children = childrenOf(&driver.form());
    for (int h = 1; h <= game::kHorses; ++h) QCOMPARE(children.value(QStringLiteral("Лошадь %1").arg(h)), QAccessible::Graphic);
    const auto information = childrenOf(driver.find(scene::Id::Frame1));
    QCOMPARE(information.value(QString::fromLatin1(scene::kWebAddress)), QAccessible::Graphic);
    QCOMPARE(information.value(QString::fromLatin1(scene::kMailAddress)), QAccessible::Graphic);
    int graphics = 0;
    for (QAccessible::Role role : children) graphics += role == QAccessible::Graphic;
    QCOMPARE(graphics, game::kHorses);
}

WINDOW_TEST_PROGRAM("window_reading_test", ReadingTest, WindowTests::Application::AsQTestMain);
#include "window_reading_test.moc"
