// window_monkey_test.cpp: thousands of seeded random events on the real window, with the game's
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
// invariants, its money and what the widgets show checked after every one of them.
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <random>

#include "embedded_fonts.h"
#include "form_driver.h"
#include "picture.h"
#include "test_programs.h"
#include "tests/invariants.h"

namespace {

using game::GameState;

constexpr int kEventsPerSeed = 20000;

// Texts a player might type, or a cat walking over the keyboard.
QStringList hostileTexts() {
    QStringList texts = {"", " ", "   ", "\t", "0", "1", "7", "50", "100", "500", "1999", "2000", "2001",
                         "-1", "-100", "-32768", "-32769", "32767", "32768", "65536", "10922", "10923",
                         "99999999999999999999", "1e5", "0.5", "1.5", "2.5", ".5", "-0.4", "1,5", "+5", "  7",
                         "007", "12abc", "abc", "NaN", "-", "１２３", "😀", "🐎🐎", "a\u0301", "\u202eабв",
                         "Вася", "Петя", "Маша", "Игорь", "вася", "Вася ", QString(1000, QChar(u'Ы'))};
    texts << QString(3, QChar(0)) << QStringLiteral("😀").left(1);  // NULs, and half of a surrogate pair
    return texts;
}

// The first broken invariant of the state (tests/invariants.h), or what a widget shows against it;
// empty when all hold.
QString breach(FormDriver& driver) {
    const GameState& s = driver.state();
    const std::string shared = game::breach(s, driver.form().timer1().isActive());
    if (!shared.empty()) return QString::fromStdString(shared);
    for (int h = 1; h <= game::kHorses; ++h) {
        const QWidget* runner = driver.find(scene::runner(h));
        if (runner->x() != (s.pos[h] + 7) / 15) return QStringLiteral("runner %1 not where the race has it").arg(h);
    }
    auto* list = driver.find<QComboBox>(scene::Id::st_combo1);
    if (list->count() != s.nplayers) return QStringLiteral("%1 names in the list, %2 players").arg(list->count()).arg(s.nplayers);
    for (int n = 1; n <= game::kMaxPlayers; ++n) {
        const game::Player& p = s.players[n];
        const QString credit = driver.caption(scene::creditLabel(n - 1));
        const QString nameLine = driver.caption(scene::nameLabel(n - 1));
        if (n > s.nplayers) {
            if (!credit.isEmpty() || !nameLine.isEmpty()) return "free slot shown";
            continue;
        }
        if (credit != QString::number(p.credit)) return QStringLiteral("Label3(%1) shows %2, credit %3").arg(n - 1).arg(credit).arg(p.credit);
        if (!nameLine.startsWith(fromGame(p.name))) return QStringLiteral("Label2(%1) without the name").arg(n - 1);
        if (list->itemText(n - 1) != fromGame(p.name)) return QStringLiteral("list entry %1 not the name").arg(n - 1);
    }
    return QString();
}

// A random driver of the window: every control and hot spot but the exit, with every button.
class Monkey {
public:
    Monkey(FormDriver& driver, quint64 seed) : m_driver(driver), m_random(seed), m_texts(hostileTexts()) {
        for (QWidget* control : driver.form().findChildren<QWidget*>())
            if (!control->objectName().isEmpty() && !control->objectName().startsWith(u"qt_"))
                m_controls.append(control);
        m_exit = driver.find(scene::Id::i_close_0)->geometry();
        m_start = driver.find(scene::Id::Run1)->geometry();
    }

    // The start closes the registration for good, so while this is on the monkey leaves it alone.
    void setRegistering(bool on) { m_registering = on; }

    // One random event; returns what it was, for the message of a failure.
    QString act() {
        const int kind = below(100);
        if (kind < 35) return tick();
        if (kind < 70) return click();
        if (kind < 82) return typeText();
        if (kind < 95) return key();
        if (kind < 97) return stakeAsAPlayerWould();
        return restore();
    }

    int below(int n) { return static_cast<int>(m_random() % static_cast<quint64>(n)); }

private:
    QString tick() {
        m_driver.form().Timer1_Timer();
        return QStringLiteral("tick");
    }

    // A point on a visible control, or anywhere in the window, but never on the exit.
    QPoint somewhere() {
        for (;;) {
            QPoint at(below(m_driver.form().width()), below(m_driver.form().height()));
            if (below(4) != 0) {
                const QWidget* control = m_controls.at(below(static_cast<int>(m_controls.size())));
                if (!control->isVisible() || control->width() < 1 || control->height() < 1) continue;
                at = control->mapTo(&m_driver.form(), QPoint(below(control->width()), below(control->height())));
            }
            if (!m_exit.contains(at) && !(m_registering && m_start.contains(at))) return at;
        }
    }

    QString click() {
        static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        const Qt::MouseButton button = buttons[below(5)];
        QWindow* window = m_driver.form().windowHandle();
        const QPoint at = somewhere();
        const int how = below(10);
        if (how == 0) {
            QTest::mouseDClick(window, button, {}, at);
            return QStringLiteral("double click %1 at %2,%3").arg(button).arg(at.x()).arg(at.y());
        }
        m_driver.press(at, button);
        QPoint to = at;
        if (how < 3) {
            // Pressed on one control, released on another (or on the exit: the release goes to the press's widget).
            to = QPoint(below(m_driver.form().width()), below(m_driver.form().height()));
            QTest::mouseMove(window, to);
        }
        m_driver.release(to, button);
        return QStringLiteral("button %1 from %2,%3 to %4,%5").arg(button).arg(at.x()).arg(at.y()).arg(to.x()).arg(to.y());
    }

    QString typeText() {
        static const scene::Id fields[] = {scene::Id::reg_text1, scene::Id::st_text1, scene::Id::st_combo1};
        QWidget* field = m_driver.find(fields[below(3)]);
        if (auto* list = qobject_cast<QComboBox*>(field)) field = list->lineEdit();
        if (field->isVisible() && below(4) != 0) field->setFocus();
        QWidget* target = m_driver.focused();
        if (!target) return QStringLiteral("nothing to type into");
        if (below(2) == 0) QTest::keySequence(target, QKeySequence::SelectAll);
        // Half the time a plain amount, which a stake needs.
        const QString text = below(2) ? QString::number(1 + below(600)) : m_texts.at(below(static_cast<int>(m_texts.size())));
        // Short texts key by key, long ones as one event, as an input method sends them.
        if (text.size() <= 8) m_driver.type(text);
        else QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, text, Qt::NoModifier);
        return QStringLiteral("typed %1 characters into %2").arg(text.size()).arg(target->objectName());
    }

    QString key() {
        static const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Tab,
                                       Qt::Key_Backtab, Qt::Key_Escape, Qt::Key_Up, Qt::Key_Down, Qt::Key_Space,
                                       Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_F4, Qt::Key_Home,
                                       Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F5};
        const Qt::Key key = keys[below(static_cast<int>(std::size(keys)))];
        if (key == Qt::Key_F5 && m_registering) return QStringLiteral("no start while registering");
        QWidget* target = m_driver.focused();
        if (!target) return QStringLiteral("no focus for key %1").arg(key);
        QTest::keyClick(target, key, below(8) == 0 ? Qt::AltModifier : Qt::NoModifier);
        return QStringLiteral("key %1 on %2").arg(key).arg(target->objectName());
    }

    // Ok refuses a stake while the list's field shows another name than the chosen player's, which
    // random typing makes likely: now and then the monkey stakes the way a player does.
    QString stakeAsAPlayerWould() {
        auto* list = m_driver.find<QComboBox>(scene::Id::st_combo1);
        if (!list->isVisible() || list->count() == 0 || !list->isActiveWindow()) return QStringLiteral("no stake: no list in sight");
        list->setFocus();
        QTest::keyClick(list, below(2) ? Qt::Key_Down : Qt::Key_Up);
        m_driver.find(scene::Id::st_text1)->setFocus();
        QTest::keySequence(m_driver.focused(), QKeySequence::SelectAll);
        m_driver.type(QString::number(1 + below(600)));
        m_driver.click(scene::horseOption(1 + below(game::kHorses)));
        m_driver.click(scene::Id::st_command1);
        return QStringLiteral("a stake as a player makes it");
    }

    // Back from the taskbar after a minimise, or out of an open list's popup.
    QString restore() {
        Form1& form = m_driver.form();
        if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
        if (form.isMinimized()) form.showGame();
        form.activateWindow();
        return QStringLiteral("restore");
    }

    FormDriver& m_driver;
    std::mt19937_64 m_random;
    QStringList m_texts;
    QList<QWidget*> m_controls;
    QRect m_exit;
    QRect m_start;
    bool m_registering = false;
};

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerGameFonts(); }

    void randomEventsKeepTheGameWhole_data();
    void randomEventsKeepTheGameWhole();
};

void MonkeyTest::randomEventsKeepTheGameWhole_data() {
    QTest::addColumn<quint64>("seed");
    for (quint64 seed : {1u, 2u, 3u, 4u, 5u}) QTest::addRow("seed %llu", seed) << seed;
}

void MonkeyTest::randomEventsKeepTheGameWhole() {
    QFETCH(quint64, seed);
    FormDriver driver(seed);
    Monkey monkey(driver, seed);
    QSignalSpy ended(&driver.form(), &Form1::programEnded);
    int registrations = 0, racesEnded = 0, stakes = 0;
    for (int e = 0; e < kEventsPerSeed; ++e) {
        monkey.setRegistering(e < kEventsPerSeed / 5);
        const GameState before = driver.state();
        QString event;
        try {
            event = monkey.act();
            QCoreApplication::processEvents();
        } catch (const std::exception& error) {
            QFAIL(qPrintable(QStringLiteral("event %1 threw %2").arg(e).arg(QString::fromUtf8(error.what()))));
        }
        const GameState& s = driver.state();
        const QString fault = breach(driver);
        if (!fault.isEmpty()) QFAIL(qPrintable(QStringLiteral("after event %1 (%2): %3").arg(e).arg(event, fault)));
        QCOMPARE(ended.count(), 0);

        // Money: a registration brings its credit, a settlement pays three times each stake on the winner.
        const bool raceEnded = before.raceRunning() && !s.raceRunning();
        qint64 expected = money(before) + qint64(game::kInitialCredit) * (s.nplayers - before.nplayers);
        if (raceEnded) {
            for (int n = 1; n <= before.nplayers; ++n) {
                expected += game::kPayoutFactor * before.players[n].stake[s.winner];
                for (int h = 1; h <= game::kHorses; ++h) expected -= before.players[n].stake[h];
            }
        }
        if (money(s) != expected)
            QFAIL(qPrintable(QStringLiteral("after event %1 (%2): money %3, expected %4").arg(e).arg(event).arg(money(s)).arg(expected)));
        registrations += s.nplayers - before.nplayers;
        racesEnded += raceEnded;
        stakes += !raceEnded && s.players != before.players && s.nplayers == before.nplayers;
    }
    qInfo("%d registrations, %d stakes, %d races", registrations, stakes, racesEnded);
    // Worth something only if the monkey got into the game: it registered, staked and raced.
    QVERIFY2(registrations >= 2, qPrintable(QString::number(registrations)));
    QVERIFY2(stakes >= 3, qPrintable(QString::number(stakes)));
    QVERIFY2(racesEnded >= 10, qPrintable(QString::number(racesEnded)));

    // Last, the exit: the game ends at once and nothing that comes after changes it.
    if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
    if (driver.form().isMinimized()) driver.form().showGame();
    driver.click(scene::Id::i_close_0, Qt::MiddleButton);
    QCOMPARE(ended.count(), 1);
    const GameState last = driver.state();
    for (int e = 0; e < 500; ++e) monkey.act();
    QCOMPARE(driver.state().players, last.players);
    QCOMPARE(driver.state().pos, last.pos);
    QCOMPARE(ended.count(), 1);
}

WINDOW_TEST_PROGRAM("window_monkey_test", MonkeyTest, WindowTests::Application::AsQTestMain);
#include "window_monkey_test.moc"
