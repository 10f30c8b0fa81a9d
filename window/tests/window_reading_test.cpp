// window_reading_test.cpp: what a screen reader finds besides the announcements: the window's description, the
// chosen player's credit on the name list, names told apart, the runners and addresses in the tree.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QKeyEvent>
#include <QTest>

#include <functional>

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
    void keysThatDoNothingSayWhy();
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

// A screen reader says the description on "where am I": the chosen player's credit on the list and
// its text field (which has the focus once a name is chosen), and nothing while nobody is chosen.
void ReadingTest::nameListDescribesTheChosenPlayersCredit() {
    FormDriver driver;
    driver.registerPlayer(QStringLiteral("Вася"));
    driver.registerPlayer(QStringLiteral("Петя"));
    auto* list = driver.find(scene::Id::st_combo1);
    driver.click(scene::Id::Stavka_0);
    QCOMPARE(list->accessibleDescription(), QString());
    driver.choosePlayer(2);
    QCOMPARE(list->accessibleDescription(), QStringLiteral("Ваш кредит: 2000 долларов"));
    QTest::keyClicks(driver.find(scene::Id::st_text1), QStringLiteral("150"));
    driver.click(scene::horseOption(3));
    driver.click(scene::Id::st_command1);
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

// The runners as graphics named by their horse while no panel is over them, the addresses as their
// text; the other pictures (the animation cells, the title) stay out.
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
    // Under a panel the runners leave the tree, so that a review of the panel reads the panel alone.
    QTest::keyClick(&driver.form(), Qt::Key_F1);
    QVERIFY(!childrenOf(&driver.form()).contains(QStringLiteral("Лошадь 1")));
    QTest::keyClick(&driver.form(), Qt::Key_F1);
    QCOMPARE(childrenOf(&driver.form()).value(QStringLiteral("Лошадь 1")), QAccessible::Graphic);
}

// A key sent where the player's key goes: to the focused control, or to the window when none has the focus.
void press(FormDriver& d, Qt::Key key, bool autoRepeat = false) {
    QWidget* target = d.form().focusWidget() ? d.form().focusWidget() : &d.form();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(target, &release);
}

// Each key that does nothing says why, once a press; a key that does something says nothing more.
void ReadingTest::keysThatDoNothingSayWhy() {
    struct Case {
        const char* name;
        std::function<void(FormDriver&)> before;  // after Вася has registered
        std::function<void(FormDriver&)> keys;
        QStringList said;
    };
    const auto race = [](FormDriver& d) { d.click(scene::Id::Run1); };
    const auto stakesOnTheAmount = [](FormDriver& d) {
        QTest::keyClick(&d.form(), Qt::Key_F3);
        d.find(scene::Id::st_text1)->setFocus();
    };
    const Case cases[] = {
        {"stakes during a race", race, [](FormDriver& d) { press(d, Qt::Key_F3); }, {"Ставки закрыты до конца забега."}},
        {"stakes held down during a race, told once", race,
         [](FormDriver& d) {
             press(d, Qt::Key_F3);
             press(d, Qt::Key_F3, true);
             press(d, Qt::Key_F3, true);
         },
         {"Ставки закрыты до конца забега."}},
        {"registration after the first start", race, [](FormDriver& d) { press(d, Qt::Key_F2); },
         {"Регистрация закрыта: игра уже началась."}},
        {"the start during a race", race, [](FormDriver& d) { QTest::keyClick(&d.form(), Qt::Key_F5); }, {"Забег уже идёт."}},
        {"Enter in the amount box", stakesOnTheAmount, [](FormDriver& d) { press(d, Qt::Key_Return); },
         {"Ставку делает кнопка Ok: до неё — клавишей Tab."}},
        {"Enter on a horse", [](FormDriver& d) {
             QTest::keyClick(&d.form(), Qt::Key_F3);
             d.find(scene::horseOption(2))->setFocus();
         },
         [](FormDriver& d) { press(d, Qt::Key_Enter); }, {"Ставку делает кнопка Ok: до неё — клавишей Tab."}},
        {"Escape in the stakes panel", stakesOnTheAmount, [](FormDriver& d) { press(d, Qt::Key_Escape); },
         {"Панель закрывает кнопка «Отменить»."}},
        {"Escape with the rules shown", [](FormDriver& d) { QTest::keyClick(&d.form(), Qt::Key_F1); },
         [](FormDriver& d) { press(d, Qt::Key_Escape); }, {"Правила закрывает F1."}},
        {"Escape with no panel", [](FormDriver&) {}, [](FormDriver& d) { press(d, Qt::Key_Escape); }, {"Открытых панелей нет."}},
        {"Enter with no panel", [](FormDriver&) {}, [](FormDriver& d) { press(d, Qt::Key_Return); }, {"Открытых панелей нет."}},
        {"Tab with no panel", [](FormDriver&) {}, [](FormDriver& d) { press(d, Qt::Key_Tab); },
         {"Полей нет: F2 — регистрация, F3 — ставки, F6 — клавиши."}},
        {"Tab in a panel moves on, silently", stakesOnTheAmount, [](FormDriver& d) { press(d, Qt::Key_Tab); }, {}},
        {"Enter on Ok books, and says only that", stakesOnTheAmount,
         [](FormDriver& d) {
             d.choosePlayer(1);
             QTest::keyClicks(d.find(scene::Id::st_text1), QStringLiteral("100"));
             d.click(scene::horseOption(1));
             d.find(scene::Id::st_command1)->setFocus();
             press(d, Qt::Key_Return);
         },
         {"Ваш кредит: 2000 долларов", "Ставка принята: Вася, лошадь 1, 100. Кредит 1900 долларов."}},
    };
    for (const Case& c : cases) {
        FormDriver driver;
        driver.registerPlayer(QStringLiteral("Вася"));
        c.before(driver);
        Announcements announcements;
        c.keys(driver);
        QVERIFY2(announcements.said == c.said, qPrintable(QStringLiteral("%1: said %2").arg(
                                                   QString::fromUtf8(c.name), announcements.said.join(u" | "))));
    }
}

WINDOW_TEST_PROGRAM("window_reading_test", ReadingTest, WindowTests::Application::AsQTestMain);
#include "window_reading_test.moc"
