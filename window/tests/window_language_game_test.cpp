// window_language_game_test.cpp: a whole game through the window in the language the environment asks for.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "embedded_fonts.h"
#include "form_driver.h"
#include "language.h"
#include "picture.h"
#include "pictures.h"
#include "test_programs.h"

namespace {

// What the player reads, in each language. The Russian are the game's own texts, to the letter.
struct Texts {
    Language language;
    QString title, registerTip, startTip, stakesTip;
    QString registerDoes, startDoes, stakesDoes;  // what a screen reader says each hot spot does
    QString enterName, ok, cancel, chooseName, yourBet;
    QStringList horses;
    QString credit2000, credit1, winner;  // winner: %1 is the horse
};

const Texts kRussian{Language::Russian,
                     "Ипподром",
                     " Регистрация ",
                     " Старт ",
                     " Сделать ставки ",
                     "регистрирует игрока (до первого забега)",
                     "начинает забег",
                     "открывает ставки (между забегами)",
                     "Введите ваше имя:",
                     "Ok",
                     "Отменить",
                     "Выберите ваше имя:",
                     "Ваша ставка:",
                     {"Лошадь1", "Лошадь2", "Лошадь3", "Лошадь4"},
                     "Ваш кредит: 2000 долларов",
                     "Ваш кредит: 1 долларов",
                     "Победила %1 лошадь"};

const Texts kEnglish{Language::English,
                     "Hippodrome",
                     " Registration ",
                     " Start ",
                     " Place bets ",
                     "registers a player (until the first race)",
                     "starts the race",
                     "opens the bets (between races)",
                     "Enter your name:",
                     "OK",
                     "Cancel",
                     "Choose your name:",
                     "Your bet:",
                     {"Horse 1", "Horse 2", "Horse 3", "Horse 4"},
                     "Your credit: 2000 dollars",
                     "Your credit: 1 dollar",
                     "Horse %1 wins"};

QImage pictureIn(const QString& name, Language language) {
    return loadPicture(name, 1, language).toImage().convertToFormat(QImage::Format_RGB32);
}

QString textOf(FormDriver& driver, scene::Id name) {
    QWidget* control = driver.find(name);
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
    return driver.caption(name);
}

}  // namespace

class LanguageGameTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void wholeGameInTheSystemsLanguage();

private:
    Translations m_translations;
    const Texts* m_texts = nullptr;
};

// The test runs under the locale variables that ctest gives it and says which language they mean.
void LanguageGameTest::initTestCase() {
    registerGameFonts();
    const QString expected = qEnvironmentVariable("EXPECTED_LANGUAGE");
    QVERIFY2(expected == u"en" || expected == u"ru", "EXPECTED_LANGUAGE must be en or ru");
    m_texts = expected == u"en" ? &kEnglish : &kRussian;
    // As the game's main does.
    const Language language = systemLanguage();
    QCOMPARE(language, m_texts->language);
    QVERIFY(m_translations.use(language));
}

void LanguageGameTest::wholeGameInTheSystemsLanguage() {
    const Texts& t = *m_texts;
    FormDriver driver(3, t.language);
    QCOMPARE(driver.form().windowTitle(), t.title);
    struct HotSpotTexts {
        scene::Id name;
        QString toolTip, does;
    };
    const HotSpotTexts hotSpots[] = {{scene::Id::reg_i_0, t.registerTip, t.registerDoes},
                                     {scene::Id::Run1, t.startTip, t.startDoes},
                                     {scene::Id::Stavka_0, t.stakesTip, t.stakesDoes}};
    for (const auto& [name, toolTip, does] : hotSpots) {
        QWidget* hotSpot = driver.find(name);
        QCOMPARE(hotSpot->toolTip(), toolTip);
        QCOMPARE(hotSpot->accessibleName(), toolTip.trimmed());
        QCOMPARE(hotSpot->accessibleDescription(), does);
    }

    // The toolbar's words are in the background picture, the game's name in the title picture.
    const QRect toolbar(0, 0, 800, 36);
    const QImage shownToolbar = driver.form().grab(toolbar).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shownToolbar, pictureIn("background", t.language).copy(toolbar));
    driver.click(scene::Id::i_inf_0);
    const QImage shownTitle = driver.find<Picture>(scene::Id::Image9)->picture().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shownTitle, pictureIn("title", t.language));
    if (t.language != Language::Russian) {
        QVERIFY(shownToolbar != pictureIn("background", Language::Russian).copy(toolbar));
        QVERIFY(shownTitle != pictureIn("title", Language::Russian));
    }
    // Hidden again by a click on its own background, beside the title.
    const QPoint background = driver.find(scene::Id::Frame1)->mapTo(&driver.form(), QPoint(5, 5));
    driver.press(background);
    driver.release(background);
    QVERIFY(!driver.find(scene::Id::Frame1)->isVisible());

    driver.click(scene::Id::reg_i_0);
    QCOMPARE(textOf(driver, scene::Id::reg_label1), t.enterName);
    QCOMPARE(textOf(driver, scene::Id::reg_command2), t.ok);
    QCOMPARE(textOf(driver, scene::Id::reg_command1), t.cancel);
    driver.registerPlayer("Ann");
    driver.registerPlayer("Bob");
    QCOMPARE(driver.state().nplayers, 2);
    QCOMPARE(driver.caption(scene::Id::Label2_1), QStringLiteral("Bob"));
    QCOMPARE(driver.caption(scene::Id::Label3_1), QStringLiteral("2000"));

    driver.click(scene::Id::Stavka_0);
    QCOMPARE(textOf(driver, scene::Id::st_label1), t.chooseName);
    QCOMPARE(textOf(driver, scene::Id::st_label3), t.yourBet);
    QCOMPARE(textOf(driver, scene::Id::st_command1), t.ok);
    QCOMPARE(textOf(driver, scene::Id::st_Command2), t.cancel);
    for (int k = 1; k <= game::kHorses; ++k) QCOMPARE(textOf(driver, scene::horseOption(k)), t.horses[k - 1]);
    driver.choosePlayer(2);
    QCOMPARE(driver.caption(scene::Id::st_label2), t.credit2000);
    driver.click(scene::Id::st_Command2);

    // Ann keeps one dollar: the credit line's singular.
    driver.stake(1, "1999", 1);
    QCOMPARE(driver.caption(scene::Id::Label3_0), QStringLiteral("1"));
    driver.click(scene::Id::Stavka_0);
    driver.choosePlayer(1);
    QCOMPARE(driver.caption(scene::Id::st_label2), t.credit1);
    driver.click(scene::Id::st_Command2);
    driver.stake(2, "500", 2);
    QCOMPARE(driver.caption(scene::Id::Label3_1), QStringLiteral("1500"));

    driver.click(scene::Id::Run1);
    QVERIFY(driver.runRaceToEnd() > 20);
    const int winner = driver.state().winner;
    QVERIFY(winner >= 1 && winner <= game::kHorses);
    QCOMPARE(driver.caption(scene::Id::Label1), t.winner.arg(winner));
    QCOMPARE(driver.caption(scene::Id::Label3_0), QString::number(winner == 1 ? 1 + 3 * 1999 : 1));
    QCOMPARE(driver.caption(scene::Id::Label3_1), QString::number(winner == 2 ? 1500 + 3 * 500 : 1500));
}

WINDOW_TEST_PROGRAM("window_language_game_test", LanguageGameTest, WindowTests::Application::AsQTestMain);
#include "window_language_game_test.moc"
