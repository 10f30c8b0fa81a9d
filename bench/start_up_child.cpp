// start_up_child.cpp: running the game or the bare window to the point the start-up bench measures.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "start_up_child.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

#include "bare_window.h"
#include "form1.h"
#include "process_status.h"
#include "run_game.h"

namespace {

std::string g_point;

// With IPPODROM_BENCH_SHOT set to a file name, the screen as the X server has it at the point is
// saved there first, to check by eye that the point is what it says.
[[noreturn]] void report(const std::string& line) {
    if (const QString shot = qEnvironmentVariable("IPPODROM_BENCH_SHOT"); !shot.isEmpty())
        QGuiApplication::primaryScreen()->grabWindow(0).save(shot);
    std::puts(line.c_str());
    std::fflush(stdout);
    std::_Exit(0);
}

QWidget* shownWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) return w;
    report("no window shown");
}

Form1* gameWindow() {
    return qobject_cast<Form1*>(shownWindow());
}

// A timer of a window or a widget still to run: a repaint asked for (Qt's window system asks for
// one a few milliseconds on), a tooltip, an animation.
bool windowTimersPending() {
    auto* dispatcher = QAbstractEventDispatcher::instance();
    for (QWindow* w : QGuiApplication::allWindows())
        if (!dispatcher->registeredTimers(w).isEmpty()) return true;
    for (QWidget* w : QApplication::allWidgets())
        if (!dispatcher->registeredTimers(w).isEmpty()) return true;
    return false;
}

// Calls `then` from the event loop once it would wait with nothing of the windows' due: two probes
// in a row, each posted behind every other event (repaints are posted at a low priority), saw no
// event delivered since the one before and no window's timer pending. While a timer is pending it
// does not poll: the next event delivered posts the next probe, so the count does not depend on
// how fast the machine is.
class IdleWatch : public QObject {
public:
    static void then(std::function<void()> next) { (new IdleWatch(std::move(next)))->postProbe(); }

    bool eventFilter(QObject* watched, QEvent*) override {
        if (watched == this) return false;
        ++m_events;
        if (!m_probePosted) postProbe();
        return false;
    }

    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        probe();
        return true;
    }

private:
    explicit IdleWatch(std::function<void()> next) : m_next(std::move(next)) { qApp->installEventFilter(this); }

    void postProbe() {
        m_probePosted = true;
        QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority - 1000);
    }

    void probe() {
        m_probePosted = false;
        const bool timers = windowTimersPending();
        m_quiet = m_events == m_eventsAtLastProbe && !timers ? m_quiet + 1 : 0;
        m_eventsAtLastProbe = m_events;
        if (m_quiet == 2) {
            qApp->removeEventFilter(this);
            deleteLater();
            m_next();
            return;
        }
        if (!timers) postProbe();
    }

    std::function<void()> m_next;
    long m_events = 0;
    long m_eventsAtLastProbe = -1;
    int m_quiet = 0;
    bool m_probePosted = false;
};

// A key as the window system delivers it: shortcuts first, then the focused widget.
void pressKey(Qt::Key key) {
    QTest::keyClick(shownWindow()->windowHandle(), key);
}

double processCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The first tick's frame: the timer stopped in its first timeout (after the window's own handler),
// so that a slow run under callgrind does not see a second one.
void waitForFirstTick() {
    auto* timer = shownWindow()->findChild<QTimer*>(QStringLiteral("Timer1"));
    if (!timer) report("no timer Timer1");
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        timer->stop();
        IdleWatch::then([] { report("reached tick"); });
    });
    pressKey(Qt::Key_F5);
}

void pressF11TwiceThenReport() {
    const QByteArray idlePeak = statusLine("VmHWM:");
    pressKey(Qt::Key_F11);
    IdleWatch::then([idlePeak] {
        pressKey(Qt::Key_F11);
        IdleWatch::then([idlePeak] {
            report("f11 " + idlePeak.toStdString() + " " + statusLine("VmHWM:").toStdString() + " " +
                   statusLine("VmRSS:").toStdString());
        });
    });
}

void runOneRace() {
    Form1* form = gameWindow();
    if (!form) report("the race runs in the game only");
    const double cpu0 = processCpuSeconds();
    const auto wall0 = std::chrono::steady_clock::now();
    pressKey(Qt::Key_F5);
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [form, cpu0, wall0] {
        if (form->game().state().raceRunning()) return;
        const double cpu = processCpuSeconds() - cpu0;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
        char line[64];
        std::snprintf(line, sizeof line, "race %.3f %.3f", wall, cpu);
        report(line);
    });
    poll->start(50);
}

// Everything after the first frame starts from idle: the start-up's deferred work done.
void continueFromIdle() {
    if (Form1* form = gameWindow(); form && !form->startUpFinished()) report("idle before the start-up finished");
    if (g_point == "idle") report("reached idle");
    if (g_point == "info") {
        pressKey(Qt::Key_F1);
        return IdleWatch::then([] { report("reached info"); });
    }
    if (g_point == "tick") return waitForFirstTick();
    if (g_point == "f11") return pressF11TwiceThenReport();
    if (g_point == "race") return runOneRace();
    report("no such point: " + g_point);
}

// Watches the whole application for the first expose of a window: its handling paints every visible
// widget and flushes them to the screen. Installed as the application is constructed, so the game
// is started exactly as main starts it.
class FirstFrame : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* e) override {
        auto* window = qobject_cast<QWindow*>(watched);
        if (m_painting || e->type() != QEvent::Expose || !window || !window->isExposed()) return false;
        m_painting = true;
        qApp->removeEventFilter(this);
        QCoreApplication::sendEvent(watched, e);
        if (g_point == "first") report("reached first");
        IdleWatch::then(continueFromIdle);
        return true;
    }

private:
    bool m_painting = false;
};

void watchFirstFrame() {
    qApp->installEventFilter(new FirstFrame);
}

}  // namespace

int runStartUpChild(const std::string& window, const std::string& point, bool fit, char* program) {
    g_point = point;
    qAddPreRoutine(watchFirstFrame);
    if (window == "bare") {
        int argc = 1;
        QApplication app(argc, &program);
        BareWindow w(fit);
        w.setGeometry(w.screen()->availableGeometry());
        w.showMaximized();
        w.activateWindow();
        return app.exec();
    }
    char fitOption[] = "--fit";
    std::vector<char*> argv{program};
    if (fit) argv.push_back(fitOption);
    argv.push_back(nullptr);
    return runGame(static_cast<int>(argv.size()) - 1, argv.data());
}
