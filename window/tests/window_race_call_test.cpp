// window_race_call_test.cpp: the race told as it runs: when a call is due, what it says, and the runners' places.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include <functional>

#include "announcements.h"
#include "form_driver.h"
#include "embedded_fonts.h"
#include "picture.h"
#include "race_caller.h"
#include "race_watch.h"
#include "test_programs.h"

namespace {

using Places = std::array<int16_t, game::kHorses + 1>;

// A race in a line of text: the horse in front at each tick, one character a tick from tick 1.
// Every runner moves 50 twips a tick, the one in front 30 twips more than the others.
Places placesAt(const std::string& leaders, int tick) {
    Places places{};
    for (int h = 1; h <= game::kHorses; ++h) places[size_t(h)] = int16_t(game::kStartPos + 50 * tick);
    places[size_t(leaders[size_t(tick - 1)] - '0')] += 30;
    return places;
}

QString callText(int tick, const RaceCall& call) {
    QStringList horses;
    for (int horse : call.order) horses << QString::number(horse);
    const char* kind = call.kind == RaceCall::Kind::Leader ? "leader" : "halfway";
    return QStringLiteral("%1: %2 %3").arg(tick).arg(QLatin1String(kind), call.kind == RaceCall::Kind::Leader ? horses[0] : horses.join(u' '));
}

QString repeat(const char* leaders, int ticks) {
    return QString::fromLatin1(leaders).repeated(ticks);
}

}  // namespace

class RaceCallTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerGameFonts(); }

    void callsComeWhenDue_data();
    void callsComeWhenDue();
    void nothingIsCalledOnTheTickOfTheFinish();
    void theWinnerLeadsTheFinishingOrder();
    void sentences_data();
    void sentences();
    void aWholeRaceIsToldAndTheRunnersNamed();
};

void RaceCallTest::callsComeWhenDue_data() {
    QTest::addColumn<QString>("leaders");
    QTest::addColumn<int>("quietFrom");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("a lead held from the start, called two seconds in") << repeat("3", 30) << 0 << QStringList{"10: leader 3"};
    QTest::newRow("a new leader, two seconds after the last call")
        << repeat("3", 15) + repeat("1", 20) << 0 << QStringList{"10: leader 3", "20: leader 1"};
    QTest::newRow("a new leader once it has held the lead a moment")
        << repeat("3", 30) + repeat("2", 10) << 0 << QStringList{"10: leader 3", "34: leader 2"};
    QTest::newRow("a lead that changes hands at every tick is never called") << repeat("12", 40) << 0 << QStringList{};
    QTest::newRow("four leader calls a race at most")
        << repeat("3", 12) + repeat("1", 12) + repeat("2", 12) + repeat("4", 12) + repeat("3", 12) + repeat("1", 12) << 0
        << QStringList{"10: leader 3", "20: leader 1", "30: leader 2", "40: leader 4"};
    QTest::newRow("a call waits while the player hears something else")
        << repeat("3", 30) << 25 << QStringList{"25: leader 3"};
    QTest::newRow("a lead lost again while the call waited is not called")
        << repeat("3", 8) + repeat("2", 8) + repeat("3", 20) << 20 << QStringList{"20: leader 3"};
    // The one in front passes 5210 twips at tick 102.
    QTest::newRow("the half of the track, once, with the order")
        << repeat("3", 120) << 0 << QStringList{"10: leader 3", "102: halfway 3 1 2 4"};
    QTest::newRow("the half a second after a leader call")
        << repeat("3", 95) + repeat("1", 25) << 0 << QStringList{"10: leader 3", "99: leader 1", "104: halfway 1 3 2 4"};
}

void RaceCallTest::callsComeWhenDue() {
    QFETCH(QString, leaders);
    QFETCH(int, quietFrom);
    QFETCH(QStringList, calls);
    RaceWatch watch;
    watch.start();
    QStringList made;
    const std::string line = leaders.toStdString();
    for (int tick = 1; tick <= int(line.size()); ++tick)
        if (auto call = watch.tick(placesAt(line, tick), game::kHorses, tick >= quietFrom)) made << callText(tick, *call);
    QCOMPARE(made, calls);
}

// The tick on which a horse reaches the mark is followed at once by the result: a call due then
// would be cut off by it.
void RaceCallTest::nothingIsCalledOnTheTickOfTheFinish() {
    RaceWatch watch;
    watch.start();
    const std::string line = repeat("3", 9).toStdString();
    for (int tick = 1; tick <= 9; ++tick) QVERIFY(!watch.tick(placesAt(line, tick), game::kHorses, true));
    Places finish = placesAt(line, 9);
    finish[3] = game::kFinishMark;
    QVERIFY(!watch.tick(finish, 3, true));
}

// The winner is the lowest-numbered horse to reach the mark, even level with another; the rest
// keep their places, and the last race's places stand until the next start.
void RaceCallTest::theWinnerLeadsTheFinishingOrder() {
    RaceWatch watch;
    QCOMPARE(watch.placeOf(2), 0);
    watch.start();
    Places places{0, 500, 700, 900, 300};
    watch.tick(places, game::kHorses, true);
    QCOMPARE(watch.order(), (RaceOrder{3, 2, 1, 4}));
    places = {0, 500, 9000, 9000, 300};
    watch.tick(places, game::kHorses, true);
    QCOMPARE(watch.order(), (RaceOrder{3, 2, 1, 4}));  // level only: 2 has not passed 3
    watch.finish(2);
    QCOMPARE(watch.order(), (RaceOrder{2, 3, 1, 4}));
    QCOMPARE(watch.placeOf(2), 1);
    QCOMPARE(watch.placeOf(4), 4);
    QVERIFY(!watch.tick(places, game::kHorses, true));  // the runners led back to the start
    QCOMPARE(watch.order(), (RaceOrder{2, 3, 1, 4}));
}

void RaceCallTest::sentences_data() {
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a leader") << RaceCaller::callWords({RaceCall::Kind::Leader, {4, 1, 2, 3}}) << "Ведёт лошадь 4.";
    QTest::newRow("the half") << RaceCaller::callWords({RaceCall::Kind::Halfway, {2, 4, 1, 3}})
                              << "Половина дистанции: 2, 4, 1, 3.";
    QTest::newRow("behind the winner") << RaceCaller::orderWords({2, 4, 1, 3}, 1) << "4, 1, 3";
}

void RaceCallTest::sentences() {
    QFETCH(QString, said);
    QFETCH(QString, expected);
    QCOMPARE(said, expected);
}

// A whole seeded race through the window: called between its start and its result, a few times,
// the result with the order behind the winner; the race key before, during and after; each runner
// named by its horse and place.
void RaceCallTest::aWholeRaceIsToldAndTheRunnersNamed() {
    FormDriver driver(7);
    auto* caller = driver.form().findChild<RaceCaller*>();
    QVERIFY(caller);
    caller->setQuietMs(0);
    const auto runnerName = [&](int h) { return driver.find<Picture>(scene::runner(h))->accessibleName(); };
    QCOMPARE(runnerName(3), QStringLiteral("Лошадь 3"));
    Announcements announcements;
    QTest::keyClick(&driver.form(), Qt::Key_F4);
    QCOMPARE(announcements.said.value(0), QStringLiteral("Забегов ещё не было."));
    driver.click(scene::Id::Run1);
    for (int tick = 0; tick < 30; ++tick) driver.form().Timer1_Timer();
    QTest::keyClick(&driver.form(), Qt::Key_F4);
    RaceOrder now{};
    for (int h = 1; h <= game::kHorses; ++h) {
        const QString name = runnerName(h);
        QVERIFY2(name.startsWith(QStringLiteral("Лошадь %1, место ").arg(h)), qPrintable(name));
        now[size_t(name.section(u' ', -1).toInt() - 1)] = h;
    }
    QCOMPARE(announcements.said.last(),
             QStringLiteral("Ведёт лошадь %1. Порядок: %2.").arg(now[0]).arg(RaceCaller::orderWords(now)));
    driver.runRaceToEnd();
    const QStringList said = announcements.said;
    QCOMPARE(said.value(1), QStringLiteral("Забег начался."));
    const QString result = said.last();
    const int winner = driver.state().winner;
    QVERIFY2(result.startsWith(QStringLiteral("Победила %1 лошадь. Следом: ").arg(winner)), qPrintable(result));
    const QStringList calls = said.mid(2, said.size() - 3).filter(QRegularExpression(QStringLiteral("^(Ведёт лошадь \\d\\.|Половина дистанции: )")));
    QVERIFY2(calls.size() >= 2 && calls.size() <= RaceWatch::kLeaderCallsPerRace + 1, qPrintable(said.join(u" | ")));
    QCOMPARE(said.filter(QStringLiteral("Половина дистанции")).size(), 1);
    QCOMPARE(runnerName(winner), QStringLiteral("Лошадь %1, место 1").arg(winner));
    QTest::keyClick(&driver.form(), Qt::Key_F4);
    QVERIFY2(announcements.said.last().startsWith(QStringLiteral("Последний забег: победила лошадь %1. Следом: ").arg(winner)),
             qPrintable(announcements.said.last()));
}

WINDOW_TEST_PROGRAM("window_race_call_test", RaceCallTest, WindowTests::Application::AsQTestMain);
#include "window_race_call_test.moc"
