// window_game_test.cpp: whole games played through the window only, exit mid-race, and what a tick repaints.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractItemView>
#include <QComboBox>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

#include "announcements.h"
#include "embedded_fonts.h"
#include "form_driver.h"
#include "picture.h"
#include "test_programs.h"

namespace {

// Entry 0 is a filler so that a horse's number indexes its lane directly; the lanes lie 72 pixels
// apart (248 + 72 = 320).
constexpr int kLaneTop[game::kHorses + 1] = {0, 248, 320, 392, 464};  // pixels, horse 1..4
constexpr int kStartLeft = 8;                          // 120 twips

// Records the rectangles that the window itself repaints (its own background, not its children).
class PaintRecorder : public QObject {
public:
    // The filter sits on the watched widget alone, so paint events sent to its children do not
    // pass through here.
    explicit PaintRecorder(QWidget* watched) : m_watched(watched) { watched->installEventFilter(this); }
    // Grows with each paint event until the test resets it; the rectangles are in the watched
    // widget's own coordinates.
    QRegion painted;
    // Unlike the region, this count is not reset between ticks, so it covers the recorder's whole
    // life.
    int paints = 0;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (object == m_watched && event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
            ++paints;
        }
        // False lets the event go on to the window; true would swallow it and the window would
        // never paint.
        return false;
    }

private:
    // Not owned; kept to compare with the object an event is sent to.
    QWidget* m_watched;
};

}  // namespace

// Each test builds its own FormDriver, so no players, stakes or race carry over from one to the
// next. Ticks are mostly made by calling the timer's handler directly, which plays a race without
// waiting 200 ms for each step.
class GameTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the other slots, so the fonts are registered before the first
    // form is built.
    void initTestCase() { registerGameFonts(); }

    void wholeGameThroughTheWindow();
    void exitInTheMiddleOfARace();
    void minimisedWindowKeepsRacing();
    void tickRepaintsOnlyTheRunners();
    void screenReaderIsToldEachStep();
};

void GameTest::wholeGameThroughTheWindow() {
    // The argument is the race's seed. The checks below work out their values from whichever horse
    // wins, so they do not depend on it.
    FormDriver driver(3);
    const QStringList names = {"Вася", "Петя", "Маша", "Игорь"};

    driver.registerPlayer(names[0]);
    driver.registerPlayer(names[1]);
    driver.registerPlayer(names[0]);  // a duplicate: refused, the panel stays open as typed
    QCOMPARE(driver.state().nplayers, 2);
    QVERIFY(driver.find(scene::Id::reg_frame)->isVisible());
    driver.registerPlayer(names[2]);
    driver.registerPlayer(names[3]);
    QCOMPARE(driver.state().nplayers, 4);
    auto* list = driver.find<QComboBox>(scene::Id::st_combo1);
    QCOMPARE(list->count(), 4);
    // Players count from 1 in the game's state, but the labels and the list's rows count from 0,
    // hence n - 1.
    for (int n = 1; n <= game::kMaxPlayers; ++n) {
        QCOMPARE(driver.caption(scene::nameLabel(n - 1)), names[n - 1]);
        QCOMPARE(driver.caption(scene::creditLabel(n - 1)), QStringLiteral("2000"));
        QCOMPARE(list->itemText(n - 1), names[n - 1]);
        QCOMPARE(fromGame(driver.state().players[n].name), names[n - 1]);
    }

    // Stakes, by player: {amount, horse}. Петя first asks for more than he has: refused.
    driver.stake(2, QStringLiteral("3000"), 2);
    // After a refusal the panel stays open and the credit is untouched; after an accepted stake,
    // as the loop below checks, it closes.
    QVERIFY(driver.find(scene::Id::st_frame)->isVisible());
    QCOMPARE(driver.caption(scene::Id::Label3_1), QStringLiteral("2000"));
    QCOMPARE(driver.caption(scene::Id::Label2_1), names[1]);
    driver.click(scene::Id::st_Command2);
    struct Stake {
        int player, amount, horse;
    };
    // Every horse is backed, so whichever wins, some stake pays. Player 3 stakes exactly the whole
    // credit, the most that can be accepted, and player 4 stakes twice, on two horses.
    const Stake stakes[] = {{1, 500, 1}, {2, 700, 2}, {3, 2000, 3}, {4, 100, 4}, {4, 50, 1}};
    for (const Stake& s : stakes) {
        driver.stake(s.player, QString::number(s.amount), s.horse);
        QVERIFY(!driver.find(scene::Id::st_frame)->isVisible());
    }
    // The label lists the player's horses in the order they were staked on, and the credit drops
    // at booking, not at the finish: 2000 - 100 - 50 = 1850.
    QCOMPARE(driver.caption(scene::Id::Label2_3), QStringLiteral("Игорь (4) (1)"));
    QCOMPARE(driver.caption(scene::Id::Label3_3), QStringLiteral("1850"));
    QCOMPARE(driver.caption(scene::Id::Label3_2), QStringLiteral("0"));
    // Written when Игорь was picked for his second stake; the stake itself does not refresh it.
    QCOMPARE(driver.caption(scene::Id::st_label2), QStringLiteral("Ваш кредит: 1900 долларов"));

    driver.click(scene::Id::Run1);
    QVERIFY(!driver.find(scene::Id::Stavka_0)->isEnabled());
    QVERIFY(!driver.find(scene::Id::reg_i_0)->isEnabled());
    // Points at the form's own timer, so each later isActive() reads its present state.
    const QTimer* timer = &driver.form().timer1();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 200);
    // Qt's default coarse timer may be off by 5 per cent, 10 ms in 200; the precise type keeps the
    // runners' pace even.
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);

    // Each tick: the runner's left edge follows the race, its top stays in its lane, and it takes
    // the size of its new cell, growing or shrinking to the right and downward.
    int ticks = 0;
    // The race ends by stopping its timer, which is the loop's normal way out; the cap of 1000
    // keeps a race that never finishes from hanging the test.
    while (timer->isActive() && ticks < 1000) {
        driver.form().Timer1_Timer();
        ++ticks;
        // The finishing tick puts the runners back at the start, so the lane and cell checks below
        // no longer apply to it.
        if (!timer->isActive()) break;
        for (int h = 1; h <= game::kHorses; ++h) {
            auto* runner = driver.find<Picture>(scene::runner(h));
            // A cur of 0 stands for the fifth cell; the other values are the cell's own number.
            const int cell = driver.state().cur == 0 ? 5 : driver.state().cur;
            auto* source = driver.find<Picture>(scene::runner(h, cell));
            // Positions are in twips, 15 to a pixel, and adding 7 rounds to the nearest: 127 gives
            // 134 / 15 = 8, while 128 gives 135 / 15 = 9. At the start 120 gives 8, which is
            // kStartLeft.
            QCOMPARE(runner->pos(), QPoint((driver.state().pos[h] + 7) / 15, kLaneTop[h]));
            QCOMPARE(runner->size(), source->size());
        }
    }
    // The lower bound catches a race that is over almost at once, the upper one a loop that left
    // by its cap.
    QVERIFY(ticks > 20 && ticks < 1000);

    const int winner = driver.state().winner;
    QVERIFY(winner >= 1 && winner <= game::kHorses);
    QCOMPARE(driver.caption(scene::Id::Label1), QStringLiteral("Победила %1 лошадь").arg(winner));
    for (int n = 1; n <= game::kMaxPlayers; ++n) {
        // Worked out afresh from the opening 2000: a winning stake gains twice its amount, a
        // losing one costs it. If horse 1 wins, player 1 ends with 2000 + 1000 = 3000 and player 4
        // with 2000 - 100 + 2 * 50 = 2000.
        int credit = 2000;
        for (const Stake& s : stakes)
            if (s.player == n) credit += s.horse == winner ? 2 * s.amount : -s.amount;
        QCOMPARE(driver.state().players[n].credit, credit);
        QCOMPARE(driver.caption(scene::creditLabel(n - 1)), QString::number(credit));
        // The horse numbers added to the name by the stakes are gone once the race is settled.
        QCOMPARE(driver.caption(scene::nameLabel(n - 1)), names[n - 1]);
    }
    for (int h = 1; h <= game::kHorses; ++h) QCOMPARE(driver.find(scene::runner(h))->x(), kStartLeft);
    QVERIFY(driver.find(scene::Id::Stavka_0)->isEnabled());
    // Stakes open again after the race, but registration stays shut with four players in the game.
    QVERIFY(!driver.find(scene::Id::reg_i_0)->isEnabled());

    // The next round: opening the stakes panel clears the winner line; a second race runs to its end.
    driver.click(scene::Id::Stavka_0);
    QCOMPARE(driver.caption(scene::Id::Label1), QString());
    // No new stake is made, so the second race also shows that one can run without any.
    driver.click(scene::Id::st_Command2);
    driver.click(scene::Id::Run1);
    QVERIFY(driver.runRaceToEnd() > 20);
    QVERIFY(driver.caption(scene::Id::Label1).startsWith(QStringLiteral("Победила ")));
}

// The exit ends the game at once, mid-race too, with a release away from the hot spot; after it
// no handler runs, whatever comes.
void GameTest::exitInTheMiddleOfARace() {
    FormDriver driver;
    // Set up before the exit, so that it counts every emission and a second one would show.
    QSignalSpy ended(&driver.form(), &Form1::programEnded);
    driver.click(scene::Id::Run1);
    for (int i = 0; i < 5; ++i) driver.form().Timer1_Timer();
    auto* runner = driver.find(scene::Id::horse1_0);
    const QPoint runnerAt = runner->pos();
    // The runner must have left its start, or the later comparison could not tell a race stopped
    // where it stood from one put back.
    QVERIFY(runnerAt.x() > kStartLeft);

    driver.press(driver.centreOf(scene::Id::i_close_0), Qt::RightButton);
    QTest::mouseMove(driver.form().windowHandle(), QPoint(400, 300));
    driver.release(QPoint(400, 300), Qt::RightButton);
    QCOMPARE(ended.count(), 1);
    QVERIFY(driver.form().hasEnded());
    QVERIFY(!driver.form().timer1().isActive());

    // The stopped timer would no longer call this, so the test does: the handler itself must do
    // nothing after the end, and so must the clicks that follow.
    driver.form().Timer1_Timer();
    driver.click(scene::Id::i_inf_0);
    driver.click(scene::Id::i_close_0);
    QCOMPARE(runner->pos(), runnerAt);
    QVERIFY(!driver.find(scene::Id::Frame1)->isVisible());
    QCOMPARE(ended.count(), 1);
}

// Minimising must not stop the timer: the race has to reach its winner line while the window is
// out of sight.
void GameTest::minimisedWindowKeepsRacing() {
    FormDriver driver;
    driver.click(scene::Id::Run1);
    driver.click(scene::Id::Minimize_0);
    QVERIFY(driver.form().isMinimized());
    QVERIFY(driver.form().timer1().isActive());
    QVERIFY(driver.runRaceToEnd() > 20);
    QVERIFY(driver.caption(scene::Id::Label1).startsWith(QStringLiteral("Победила ")));
}

// A tick repaints the runners' rectangles and nothing else of the window: where each was, where it
// is, and where it stood between its move and its new cell (the old size at the new place).
void GameTest::tickRepaintsOnlyTheRunners() {
    FormDriver driver;
    driver.click(scene::Id::Run1);
    // Delivers the paints still pending from the start click before the recorder exists, so they
    // are not charged to the first tick.
    QCoreApplication::processEvents();
    PaintRecorder recorder(&driver.form());
    for (int tick = 0; tick < 10; ++tick) {
        QRegion runners;
        QRect before[game::kHorses + 1];
        for (int h = 1; h <= game::kHorses; ++h) before[h] = driver.find(scene::runner(h))->geometry();
        driver.form().Timer1_Timer();
        for (int h = 1; h <= game::kHorses; ++h) {
            const QRect after = driver.find(scene::runner(h))->geometry();
            runners += before[h];
            runners += after;
            // Say a runner 90 wide at x 8 moves to 20 and then shrinks to 80: the old size at the
            // new place reaches 110, beyond both 98 and 100, so neither of the other two
            // rectangles covers it.
            runners += QRect(after.topLeft(), before[h].size());
        }
        // Cleared just before events are processed, so the region holds what this tick's pending
        // repaints cover.
        recorder.painted = QRegion();
        QCoreApplication::processEvents();
        // Without this, a tick that painted nothing would pass the next check trivially.
        QVERIFY(!recorder.painted.isEmpty());
        // The check runs one way: the window may repaint less than these rectangles, but nothing
        // outside them.
        QCOMPARE(recorder.painted.subtracted(runners), QRegion());
    }
    QVERIFY(recorder.paints >= 10);
}

// Each step a blind player takes is told once, with the reason when it is refused.
void GameTest::screenReaderIsToldEachStep() {
    struct Case {
        const char* name;
        std::function<void(FormDriver&)> steps;  // after Вася and Петя have registered
        // Compared as a whole and in order, so a missing, extra or repeated announcement fails the
        // case.
        QStringList said;
    };
    const auto typeAmount = [](FormDriver& d, const char* amount) {
        d.find(scene::Id::st_text1)->setFocus();
        // Selecting everything first makes the typed amount replace whatever the field holds
        // instead of adding to it.
        QTest::keySequence(d.focused(), QKeySequence::SelectAll);
        d.type(QString::fromUtf8(amount));
    };
    // A player or horse of 0 skips that choice, which is how the cases with nobody chosen and no
    // horse are made.
    const auto stake = [typeAmount](FormDriver& d, int player, const char* amount, int horse) {
        d.click(scene::Id::Stavka_0);
        if (player) d.choosePlayer(player);
        typeAmount(d, amount);
        if (horse) d.click(scene::horseOption(horse));
        d.click(scene::Id::st_command1);
    };
    const Case cases[] = {
        {"a name taken", [](FormDriver& d) { d.registerPlayer(QStringLiteral("Вася")); },
         {"Регистрация не принята: игрок Вася уже есть."}},
        {"an empty name",
         [](FormDriver& d) {
             d.click(scene::Id::reg_i_0);
             QTest::keySequence(d.focused(), QKeySequence::SelectAll);
             d.key(Qt::Key_Delete);
             d.click(scene::Id::reg_command2);
         },
         {"Регистрация не принята: введите имя."}},
        {"a fifth player",
         [](FormDriver& d) {
             // With two registered already, Аня and Боря fill the four places and Дима is the
             // fifth, refused.
             for (const char* name : {"Аня", "Боря", "Дима"}) d.registerPlayer(QString::fromUtf8(name));
         },
         {"Зарегистрирован игрок Аня, кредит 2000 долларов.", "Зарегистрирован игрок Боря, кредит 2000 долларов.",
          "Регистрация не принята: играют уже четыре игрока."}},
        {"a choice in the list", [](FormDriver& d) { d.click(scene::Id::Stavka_0), d.choosePlayer(2); }, {"Ваш кредит: 2000 долларов"}},
        {"a stake booked", [stake](FormDriver& d) { stake(d, 2, "150", 3); },
         {"Ваш кредит: 2000 долларов", "Ставка принята: Петя, лошадь 3, 150. Кредит 1850 долларов."}},
        {"no horse", [stake](FormDriver& d) { stake(d, 1, "150", 0); },
         {"Ваш кредит: 2000 долларов", "Ставка не сделана: лошадь не выбрана."}},
        {"nobody chosen", [stake](FormDriver& d) { stake(d, 0, "150", 1); }, {"Ставка не принята: выберите имя."}},
        {"above the credit", [stake](FormDriver& d) { stake(d, 1, "2001", 1); },
         {"Ваш кредит: 2000 долларов", "Ставка не принята: сумма больше кредита, 2000 долларов."}},
        {"zero", [stake](FormDriver& d) { stake(d, 1, "0", 1); },
         {"Ваш кредит: 2000 долларов", "Ставка не принята: сумма должна быть больше нуля."}},
        {"beyond 16 bits", [stake](FormDriver& d) { stake(d, 1, "-40000", 1); },
         {"Ваш кредит: 2000 долларов", "Ставка не принята: такая сумма вне допустимых пределов."}},
        {"another name in the field",
         [typeAmount](FormDriver& d) {
             d.click(scene::Id::Stavka_0);
             d.choosePlayer(1);
             // Changes the field's text without choosing from the list, so the chosen player is
             // still Вася while the field reads Петя.
             d.find<QComboBox>(scene::Id::st_combo1)->setEditText(QStringLiteral("Петя"));
             typeAmount(d, "100");
             d.click(scene::Id::st_option1_1);
             d.click(scene::Id::st_command1);
         },
         {"Ваш кредит: 2000 долларов",
          "Ставка не принята: в поле имени не имя выбранного игрока. Выберите имя из списка."}},
        {"Ok during a race, on the panel left open by the start",
         [typeAmount](FormDriver& d) {
             d.click(scene::Id::Stavka_0);
             d.choosePlayer(1);
             typeAmount(d, "100");
             d.click(scene::Id::st_option1_1);
             // Starts the race by key while the stakes panel is open, so the Ok button can still
             // be clicked during it.
             QTest::keyClick(d.focused(), Qt::Key_F5);
             d.click(scene::Id::st_command1);
         },
         {"Ваш кредит: 2000 долларов", "Забег начался.", "Ставка не принята: идёт забег."}},
        {"the rules shown and hidden",
         [](FormDriver& d) {
             // With no widget in focus the key goes to the form itself. The first press opens the
             // panel and the second closes it.
             QTest::keyClick(d.focused() ? d.focused() : &d.form(), Qt::Key_F1);
             QTest::keyClick(d.focused() ? d.focused() : &d.form(), Qt::Key_F1);
         },
         {"Панель «Информация» открыта.", "Панель «Информация» закрыта."}},
        {"a race",
         [stake](FormDriver& d) {
             // Horse 2 wins this race, so the 500 on horse 1 is lost and Вася stays at the 1500
             // left after booking.
             stake(d, 1, "500", 1);
             d.click(scene::Id::Run1);
             d.runRaceToEnd();
         },
         {"Ваш кредит: 2000 долларов", "Ставка принята: Вася, лошадь 1, 500. Кредит 1500 долларов.",
          "Забег начался.", "Победила 2 лошадь. Следом: 1, 4, 3. Вася: 1500 долларов, Петя: 2000 долларов."}},
    };
    for (const Case& c : cases) {
        // The last case spells out the finishing order, which hangs on this seed; another seed may
        // need other expected text.
        FormDriver driver(7);
        driver.registerPlayer(QStringLiteral("Вася"));
        driver.registerPlayer(QStringLiteral("Петя"));
        // Created after the two registrations, so what they announce is not part of any case's
        // list.
        Announcements announcements;
        c.steps(driver);
        QVERIFY2(announcements.said == c.said, qPrintable(QStringLiteral("%1: said %2").arg(
                                                   QString::fromUtf8(c.name), announcements.said.join(u" | "))));
    }
}

WINDOW_TEST_PROGRAM("window_game_test", GameTest, WindowTests::Application::AsQTestMain);
#include "window_game_test.moc"
