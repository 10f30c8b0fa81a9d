// window_language_game_test.cpp: a whole game through the window in the language the environment asks for.
// What a blind player hears of it is compared with the language's transcript in
// window/tests/transcripts/<code>.txt: every sentence with an amount in it, at 1, 2, 5, 21 and 1001
// dollars, in the plural forms of the language.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTranslator>

#include "announcements.h"
#include "embedded_fonts.h"
#include "every_language.h"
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

// The texts as the language's own translation file gives them; `missing` lists those it lacks.
Texts translatedTexts(Language language, QStringList& missing) {
    QTranslator own;
    if (!own.load(QStringLiteral(":/i18n/ippodrom_") + languageCode(language))) missing << QStringLiteral("the file");
    const auto tr = [&](const char* text, int n = -1) {
        const QString translated = own.translate("Form1", text, nullptr, n);
        if (translated.isEmpty()) missing << QString::fromUtf8(text);
        return n < 0 ? translated : QString(translated).replace(QStringLiteral("%n"), QString::number(n));
    };
    return Texts{language,
                 tr("Ипподром"),
                 tr(" Регистрация "),
                 tr(" Старт "),
                 tr(" Сделать ставки "),
                 tr("регистрирует игрока (до первого забега)"),
                 tr("начинает забег"),
                 tr("открывает ставки (между забегами)"),
                 tr("Введите ваше имя:"),
                 tr("Ok"),
                 tr("Отменить"),
                 tr("Выберите ваше имя:"),
                 tr("Ваша ставка:"),
                 {tr("Лошадь1"), tr("Лошадь2"), tr("Лошадь3"), tr("Лошадь4")},
                 tr("Ваш кредит: %n долларов", 2000),
                 tr("Ваш кредит: %n долларов", 1),
                 tr("Победила %1 лошадь")};
}

// The language's transcript: one sentence a line, after the lines of the header ("#").
QStringList transcript(const QString& code) {
    QFile file(QStringLiteral(IPPODROM_TRANSCRIPTS "/%1.txt").arg(code));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList lines;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts))
        if (!line.startsWith(u'#')) lines << line;
    return lines;
}

QImage pictureIn(const QString& name, Language language) {
    return loadPicture(name, 1, language).toImage().convertToFormat(QImage::Format_RGB32);
}

QString textOf(FormDriver& driver, scene::Id name) {
    QWidget* control = driver.find(name);
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
    return driver.caption(name);
}

// A race the rules run alike on every machine: the seed's winner is horse 3 or 4.
constexpr uint64_t kSeedWonByHorse3Or4 = 3;

}  // namespace

class LanguageGameTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void wholeGameInTheSystemsLanguage();
    void wholeGameHeardInTheSystemsLanguage();

private:
    Translations m_translations;
    Language m_language = Language::Russian;
};

// The test runs under the locale variables that ctest gives it and says which language they mean.
void LanguageGameTest::initTestCase() {
    registerGameFonts();
    const QString expected = qEnvironmentVariable("EXPECTED_LANGUAGE");
    bool known = false;
    for (Language language : gameLanguages())
        if (languageCode(language) == expected) {
            m_language = language;
            known = true;
        }
    QVERIFY2(known, "EXPECTED_LANGUAGE must be the code of a language the game speaks");
    // As the game's main does.
    QCOMPARE(systemLanguage(), m_language);
    QVERIFY(m_translations.use(m_language));
}

void LanguageGameTest::wholeGameInTheSystemsLanguage() {
    // The texts are written out here for the game's own language and for English; the others are
    // their own translation's, none of them left to English or Russian.
    QStringList missing;
    const Texts t = m_language == Language::Russian   ? kRussian
                    : m_language == Language::English ? kEnglish
                                                      : translatedTexts(m_language, missing);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the translation: ") + missing.join(u" | ")));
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

// Four players stake on horses 1 and 2 only, so that at the end of a race won by horse 3 or 4
// every credit is the one left: each sentence with an amount is heard at 1, 2, 5, 21 and 1001 dollars.
void LanguageGameTest::wholeGameHeardInTheSystemsLanguage() {
    Announcements announcements;
    FormDriver driver(kSeedWonByHorse3Or4, m_language);
    QTest::keyClick(&driver.form(), Qt::Key_F6);  // the keys, asked for
    const QStringList names{"Ann", "Bob", "Cleo", "Dan"};
    for (const QString& name : names) driver.registerPlayer(name);
    struct Stake {
        int player;
        const char* amount;
        int horse;
    };
    const Stake stakes[] = {
        {1, "999", 1},  {1, "1002", 1}, {1, "1000", 2}, {1, "2", 1},  // Ann: 1001 left, above it, 1 left, above it
        {2, "1", 1},    {2, "2", 2},    {2, "5", 1},    {2, "21", 2}, {2, "1001", 1}, {2, "949", 2}, {2, "22", 1},
        {3, "1995", 1}, {3, "6", 2},  // Cleo: 5 left, above it
        {4, "1998", 2}, {4, "3", 1},  // Dan: 2 left, above it
    };
    for (const Stake& s : stakes) driver.stake(s.player, QString::fromLatin1(s.amount), s.horse);
    driver.click(scene::Id::Run1);
    QVERIFY(driver.runRaceToEnd() > 20);
    QVERIFY2(driver.state().winner >= 3, "the seed's race must be won by horse 3 or 4");

    const QString code = languageCode(m_language);
    const QStringList expected = transcript(code);
    if (announcements.said == expected) return;
    // What was heard goes to a file beside the test, to compare it with the transcript or to write a
    // new language's transcript from.
    QFile heard(QStringLiteral("heard_%1.txt").arg(code));
    if (heard.open(QIODevice::WriteOnly | QIODevice::Truncate)) heard.write(announcements.said.join(u'\n').toUtf8() + '\n');
    QVERIFY2(!expected.isEmpty(), qPrintable(QStringLiteral("no transcript for %1 (what was heard is in %2)")
                                                 .arg(code, QFileInfo(heard).absoluteFilePath())));
    for (qsizetype i = 0; i < std::max(expected.size(), announcements.said.size()); ++i) {
        const QString want = expected.value(i), got = announcements.said.value(i);
        QVERIFY2(want == got, qPrintable(QStringLiteral("sentence %1: expected \"%2\", heard \"%3\" (all heard in %4)")
                                             .arg(i + 1)
                                             .arg(want, got, QFileInfo(heard).absoluteFilePath())));
    }
}

WINDOW_TEST_PROGRAM("window_language_game_test", LanguageGameTest, WindowTests::Application::AsQTestMain);
#include "window_language_game_test.moc"
