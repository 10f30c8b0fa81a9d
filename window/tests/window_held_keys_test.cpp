// window_held_keys_test.cpp: a held key and presses faster than the race's clock, on a real X server
// with its own auto-repeat: the runners keep their 200 ms pace and a held command key runs once.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QAction>
#include <QAccessibleActionInterface>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <functional>
#include <set>
#include <vector>

#include "embedded_fonts.h"
#include "form_driver.h"
#include "test_programs.h"

namespace {

constexpr int kPressingMs = 2000;

// Counts the presses of one key that reach the application, and how many of them are the
// server's auto-repeat. A key bound to a command reaches the focus widget only as a shortcut
// override, and an event may be offered to several objects: each press is counted once, by its
// server time.
class KeyCounter : public QObject {
public:
    explicit KeyCounter(Qt::Key key) : m_key(key) { qApp->installEventFilter(this); }
    int presses() const { return int(m_times.size()); }
    int repeats() const { return int(m_repeatTimes.size()); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != m_key) return false;
        m_times.insert(key->timestamp());
        if (key->isAutoRepeat()) m_repeatTimes.insert(key->timestamp());
        return false;
    }

private:
    Qt::Key m_key;
    std::set<quint64> m_times;
    std::set<quint64> m_repeatTimes;
};

// The moments of the race's clock's ticks, in milliseconds from the first start.
class TickRecorder {
public:
    explicit TickRecorder(FormDriver& driver) {
        QObject::connect(&driver.form().timer1(), &QTimer::timeout, &m_context,
                         [this] { ticks.push_back(m_clock.elapsed()); });
        m_clock.start();
    }
    std::vector<qint64> ticks;

    // The clock kept its pace while the presses came: the first tick came one interval after the
    // first start and each next one an interval after the last, none held back by a later press
    // (the bounds leave room for a busy machine; a restarted clock gives no tick at all).
    void verifyPaceUpTo(qint64 endMs) const {
        QVERIFY2(!ticks.empty(), "the runners never moved");
        QVERIFY2(ticks.front() < 450, qPrintable(QStringLiteral("first tick at %1 ms").arg(ticks.front())));
        for (size_t i = 1; i < ticks.size() && ticks[i] <= endMs; ++i)
            QVERIFY2(ticks[i] - ticks[i - 1] >= 100 && ticks[i] - ticks[i - 1] <= 450,
                     qPrintable(QStringLiteral("ticks at %1 and %2 ms").arg(ticks[i - 1]).arg(ticks[i])));
        QVERIFY2(qint64(ticks.size()) >= endMs / 200 - 3, qPrintable(QStringLiteral("%1 ticks").arg(ticks.size())));
    }

private:
    QObject m_context;
    QElapsedTimer m_clock;
};

void xdotool(const QStringList& arguments) {
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), arguments), 0);
}

// The same seed's race from a single start, run to its end.
void verifySameRaceAsOneStart(FormDriver& driver, uint64_t seed) {
    const int ticksLeft = driver.runRaceToEnd();
    QVERIFY(ticksLeft < 1000);
    FormDriver reference(seed);
    reference.form().Run1_Click();
    reference.runRaceToEnd();
    QCOMPARE(driver.state().winner, reference.state().winner);
    for (int h = 1; h <= 4; ++h) QCOMPARE(driver.state().pos[h], reference.state().pos[h]);
}

}  // namespace

class HeldKeysTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        registerGameFonts();
        if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("needs an X server (on_xvfb.sh)");
        // The server's own auto-repeat, starting soon and fast, as a desktop's keyboard settings give.
        QCOMPARE(QProcess::execute(QStringLiteral("xset"), {"r", "on"}), 0);
        QCOMPARE(QProcess::execute(QStringLiteral("xset"), {"r", "rate", "250", "30"}), 0);
    }

    void heldStartKeyKeepsTheRace();
    void startsFasterThanTheClock_data();
    void startsFasterThanTheClock();
    void heldInformationKeyShowsThePanelOnce();
    void pressesWithinAMillisecondEachCount();
};

// Holding F5 starts the race once: the runners keep their pace through the key's auto-repeat, and
// the race is the one a single press gives.
void HeldKeysTest::heldStartKeyKeepsTheRace() {
    constexpr uint64_t kSeed = 7;
    FormDriver driver(kSeed);
    KeyCounter keys(Qt::Key_F5);
    TickRecorder recorder(driver);
    xdotool({"keydown", "F5"});
    QTest::qWait(kPressingMs);
    xdotool({"keyup", "F5"});
    QVERIFY2(keys.repeats() >= 20, qPrintable(QStringLiteral("%1 auto-repeated presses").arg(keys.repeats())));
    recorder.verifyPaceUpTo(kPressingMs);
    verifySameRaceAsOneStart(driver, kSeed);
}

void HeldKeysTest::startsFasterThanTheClock_data() {
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("F5 pressed every 50 ms") << true;
    QTest::newRow("the start pressed by an assistive tool every 50 ms") << false;
}

// Separate presses 50 ms apart each start the race again, as a press between two ticks does: the
// paces to come are drawn again, but the runners go on at the clock's pace, and the race ends.
void HeldKeysTest::startsFasterThanTheClock() {
    QFETCH(bool, byKeys);
    FormDriver driver(3);
    TickRecorder recorder(driver);
    KeyCounter keys(Qt::Key_F5);
    QProcess presses;
    QTimer assistant;
    if (byKeys) {
        presses.start(QStringLiteral("xdotool"), {"key", "--repeat", "40", "--delay", "50", "F5"});
        QVERIFY(presses.waitForStarted());
        QTest::qWait(kPressingMs);
        QTRY_COMPARE_WITH_TIMEOUT(presses.state(), QProcess::NotRunning, 3000);
        QVERIFY2(keys.presses() >= 30 && keys.repeats() == 0,
                 qPrintable(QStringLiteral("%1 presses").arg(keys.presses())));
    } else {
        QAccessibleInterface* start = QAccessible::queryAccessibleInterface(driver.find(scene::Id::Run1));
        QVERIFY(start && start->actionInterface());
        QObject::connect(&assistant, &QTimer::timeout, &assistant,
                         [start] { start->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); });
        assistant.start(50);
        QTest::qWait(kPressingMs);
        assistant.stop();
    }
    recorder.verifyPaceUpTo(kPressingMs);
    QVERIFY(driver.runRaceToEnd() < 1000);
    QVERIFY(driver.state().winner >= 1);
}

// A held F1 shows the information panel and leaves it shown: its auto-repeat does not hide and
// show it again and again.
void HeldKeysTest::heldInformationKeyShowsThePanelOnce() {
    FormDriver driver;
    QWidget* panel = driver.find(scene::Id::Frame1);
    int shows = 0;
    int hides = 0;
    struct Watcher : QObject {
        std::function<void(QEvent::Type)> seen;
        bool eventFilter(QObject*, QEvent* event) override {
            seen(event->type());
            return false;
        }
    } watcher;
    watcher.seen = [&](QEvent::Type type) {
        if (type == QEvent::Show) ++shows;
        if (type == QEvent::Hide) ++hides;
    };
    panel->installEventFilter(&watcher);
    KeyCounter keys(Qt::Key_F1);
    xdotool({"keydown", "F1"});
    QTest::qWait(1500);
    xdotool({"keyup", "F1"});
    QTest::qWait(100);
    QVERIFY2(keys.repeats() >= 10, qPrintable(QStringLiteral("%1 auto-repeated presses").arg(keys.repeats())));
    QCOMPARE(shows, 1);
    QCOMPARE(hides, 0);
    QVERIFY(panel->isVisible());
}

// Scripts and assistive tools press a key again at once: "F1 F1" sent with no delay comes as
// press, release, press, release at one server time. Each press is the player's: every one runs
// the command, as none of them is the server's repeat of a held key.
void HeldKeysTest::pressesWithinAMillisecondEachCount() {
    FormDriver driver;
    auto* information = driver.form().findChild<QAction*>(QStringLiteral("information"));
    QVERIFY(information);
    int raised = 0;
    QObject::connect(information, &QAction::triggered, information, [&raised] { ++raised; });
    constexpr int kPairs = 25;
    for (int pair = 0; pair < kPairs; ++pair) {
        xdotool({"key", "--delay", "0", "F1", "F1"});
        QTest::qWait(30);
    }
    QTRY_COMPARE_WITH_TIMEOUT(raised, 2 * kPairs, 3000);
    QVERIFY(!driver.find(scene::Id::Frame1)->isVisible());
}

WINDOW_TEST_PROGRAM("window_held_keys_test", HeldKeysTest, WindowTests::Application::AsQTestMain);
#include "window_held_keys_test.moc"
