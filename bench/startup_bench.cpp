// startup_bench.cpp: the game's start-up beside a bare Qt window showing the same background, at 1x and
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
// fitted to 1920 x 1080: instructions, wall time and peak memory to the first frame; the game's memory
// at larger screens and across F11; and the CPU one whole race takes. Prints figures; asserts nothing.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "form1.h"
#include "instruction_count.h"
#include "process_status.h"
#include "run_game.h"

extern char** environ;

namespace {

constexpr int kGameWidgets = 67;
constexpr QSize kSceneSize(800, 600);

// ---- The children -----------------------------------------------------------------------------

// What the child does once its first frame is on the screen; by default it ends at once, so that
// the figures stop at the first frame: work a window leaves for later (a zero timer) is not counted.
std::function<void(QWindow*)> afterFirstFrame = [](QWindow*) {
    std::puts("painted");
    std::fflush(stdout);
    std::_Exit(0);
};

// Watches the whole application for the first expose of a window: its handling paints every visible
// widget and flushes them to the screen. Installed as the application is constructed, so the game
// is started exactly as main starts it, through runGame.
class FirstFrame : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* e) override {
        auto* window = qobject_cast<QWindow*>(watched);
        if (m_painting || e->type() != QEvent::Expose || !window || !window->isExposed()) return false;
        m_painting = true;
        qApp->removeEventFilter(this);
        QCoreApplication::sendEvent(watched, e);
        afterFirstFrame(window);
        return true;
    }

private:
    bool m_painting = false;
};

void watchFirstFrame() {
    qApp->installEventFilter(new FirstFrame);
}

// What any Qt program of this shape costs: the background at the scene's factor on this screen, from
// the picture of the density that factor needs (the 2x one above 1), scaled once, and 67 plain
// children. The same background the game shows, with none of the game.
class BareWindow : public QWidget {
public:
    explicit BareWindow(bool fit) {
        setWindowFlag(Qt::FramelessWindowHint);
        const QSize available = screen()->availableGeometry().size();
        const double factor = fit ? std::min(double(available.width()) / kSceneSize.width(),
                                             double(available.height()) / kSceneSize.height())
                                  : 1.0;
        QImage picture(factor > 1 ? QStringLiteral(":/pictures/background@2x.png")
                                  : QStringLiteral(":/pictures/background.png"));
        const QSize shown(qRound(kSceneSize.width() * factor), qRound(kSceneSize.height() * factor));
        if (picture.size() != shown) picture = picture.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_background = QPixmap::fromImage(std::move(picture));
        m_origin = fit ? QPoint((available.width() - shown.width()) / 2, (available.height() - shown.height()) / 2)
                       : QPoint();
        for (int i = 0; i < kGameWidgets; ++i) {
            auto* label = new QLabel(QStringLiteral("Label %1").arg(i), this);
            label->setGeometry(8 + (i % 8) * 96, 40 + (i / 8) * 60, 90, 20);
            label->setVisible(i % 3 == 0);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        p.drawPixmap(m_origin, m_background);
    }

private:
    QPixmap m_background;
    QPoint m_origin;
};

Form1* gameWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<Form1*>(w)) return form;
    return nullptr;
}

void settle() {
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
}

double processCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// After the first frame: F11 to the fitted scene and back, as a player would press it, then the peak
// memory and what is left of it.
void pressF11TwiceThenReport(QWindow*) {
    QTimer::singleShot(0, [] {
        Form1* form = gameWindow();
        settle();
        const QByteArray before = statusLine("VmRSS:");
        form->toggleFitToScreen();
        settle();
        form->toggleFitToScreen();
        settle();
        std::printf("f11 %s %s %s\n", before.constData(), statusLine("VmHWM:").constData(),
                    statusLine("VmRSS:").constData());
        std::fflush(stdout);
        std::_Exit(0);
    });
}

// One whole race on the real 200 ms clock, then the CPU it took beside the wall time.
void runOneRace(QWindow*) {
    QTimer::singleShot(500, [] {
        Form1* form = gameWindow();
        const double cpu0 = processCpuSeconds();
        const auto wall0 = std::chrono::steady_clock::now();
        form->Run1_Click();
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [form, cpu0, wall0] {
            if (form->game().state().raceRunning()) return;
            const double cpu = processCpuSeconds() - cpu0;
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
            std::printf("race %.3f %.3f\n", wall, cpu);
            std::fflush(stdout);
            std::_Exit(0);
        });
        poll->start(50);
    });
}

// The child's modes: "bare" and "game", each optionally "fit"; "f11" and "race" are the game unfitted.
int runChild(const std::string& mode, bool fit, char* program) {
    qAddPreRoutine(watchFirstFrame);
    if (mode == "bare") {
        int argc = 1;
        QApplication app(argc, &program);
        BareWindow w(fit);
        w.setGeometry(w.screen()->availableGeometry());
        w.showMaximized();
        return app.exec();
    }
    if (mode == "f11") afterFirstFrame = pressF11TwiceThenReport;
    if (mode == "race") afterFirstFrame = runOneRace;
    char fitOption[] = "--fit";
    std::vector<char*> argv{program};
    if (fit) argv.push_back(fitOption);
    argv.push_back(nullptr);
    return runGame(static_cast<int>(argv.size()) - 1, argv.data());
}

// ---- The parent -------------------------------------------------------------------------------

struct ChildRun {
    double ms = 0;  // from spawning to the first painted frame (or the child's own line)
    long maxRssKb = 0;
    double cpuSeconds = 0;
    std::string line;
};

ChildRun spawnChild(const std::vector<std::string>& args) {
    int out[2];
    if (pipe(out) != 0) std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    close(out[1]);
    ChildRun run;
    char buf[256];
    ssize_t n;
    bool timed = false;
    while ((n = read(out[0], buf, sizeof buf)) > 0) {
        if (!timed) {
            run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            timed = true;
        }
        run.line.append(buf, static_cast<size_t>(n));
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.maxRssKb = usage.ru_maxrss;
    run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The benchmark's own X servers, one a screen size, so that the figures are the same anywhere.
class XServers {
public:
    ~XServers() {
        for (const auto& [size, server] : m_servers) kill(server.pid, SIGTERM);
    }
    // The display of a server with one screen of that size, started on first use.
    std::string display(const std::string& size) {
        if (auto found = m_servers.find(size); found != m_servers.end()) return found->second.display;
        for (int number = 90; number < 160; ++number) {
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
            if (std::filesystem::exists(socket)) continue;
            const std::string name = ":" + std::to_string(number);
            const std::string screen = size + "x24";
            pid_t pid = fork();
            if (pid == 0) {
                int devnull = open("/dev/null", O_WRONLY);
                dup2(devnull, STDERR_FILENO);
                dup2(devnull, STDOUT_FILENO);
                execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", nullptr);
                _exit(127);
            }
            for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            m_servers[size] = {pid, name};
            return name;
        }
        std::fprintf(stderr, "no free X display number\n");
        std::exit(1);
    }
    pid_t pid(const std::string& size) const { return m_servers.at(size).pid; }

private:
    struct Server {
        pid_t pid;
        std::string display;
    };
    std::map<std::string, Server> m_servers;
};

struct StartUp {
    double wallMs = 0;
    double rssMb = 0;
    double cpuMs = 0;
    long long instructions = -1;
};

// Wall time, peak memory and CPU to the first frame (medians of `runs`), then its instructions.
StartUp measureStartUp(const std::string& self, const std::vector<std::string>& child, int runs) {
    std::vector<std::string> args{self, "--child"};
    args.insert(args.end(), child.begin(), child.end());
    std::vector<double> ms, kb, cpu;
    spawnChild(args);  // warms the page cache and the font cache
    for (int r = 0; r < runs; ++r) {
        const ChildRun c = spawnChild(args);
        if (c.line.find("painted") == std::string::npos) {
            std::fprintf(stderr, "%s painted nothing\n", child.front().c_str());
            std::exit(1);
        }
        ms.push_back(c.ms);
        kb.push_back(static_cast<double>(c.maxRssKb));
        cpu.push_back(c.cpuSeconds * 1000);
    }
    std::string command;
    for (const auto& a : args) command += a + " ";
    return {median(ms), median(kb) / 1024, median(cpu), countInstructions(command)};
}

void useDisplay(const std::string& display) {
    setenv("DISPLAY", display.c_str(), 1);
}

double processTreeCpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string s((std::istreambuf_iterator<char>(stat)), {});
    const auto close = s.rfind(')');
    if (close == std::string::npos) return 0;
    std::vector<std::string> fields;
    std::string f;
    for (char c : s.substr(close + 2)) {
        if (c == ' ') fields.push_back(f), f.clear();
        else f += c;
    }
    // utime and stime are fields 14 and 15 of the whole line, 12 and 13 after the command name.
    return (std::stod(fields.at(11)) + std::stod(fields.at(12))) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argv[2], argc >= 4 && std::strcmp(argv[3], "fit") == 0, argv[0]);

    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    XServers servers;
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    const std::string runtimeDir = "/tmp/ippodrom-bench-" + std::to_string(getuid());
    std::filesystem::create_directories(runtimeDir);
    std::filesystem::permissions(runtimeDir, std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 0);
    const int runs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 10;

    std::printf("start-up to the first painted frame under Xvfb, median of %d runs\n", runs);
    std::printf("%-28s %10s %14s %12s %16s\n", "window", "wall ms", "peak RSS MB", "CPU ms", "instructions");
    struct Case {
        const char* title;
        const char* screen;
        std::vector<std::string> child;
    };
    const Case cases[] = {
        {"bare, 800x600", "800x600", {"bare"}},
        {"game, 800x600", "800x600", {"game"}},
        {"bare, fitted to 1920x1080", "1920x1080", {"bare", "fit"}},
        {"game, fitted to 1920x1080", "1920x1080", {"game", "fit"}},
    };
    StartUp figures[4];
    for (int i = 0; i < 4; ++i) {
        useDisplay(servers.display(cases[i].screen));
        figures[i] = measureStartUp(self, cases[i].child, runs);
        std::printf("%-28s %10.1f %14.1f %12.1f %16lld\n", cases[i].title, figures[i].wallMs, figures[i].rssMb,
                    figures[i].cpuMs, figures[i].instructions);
    }
    std::printf("game / bare wall time: %.2f at 800x600, %.2f fitted; peak memory %.2f and %.2f\n",
                figures[1].wallMs / figures[0].wallMs, figures[3].wallMs / figures[2].wallMs,
                figures[1].rssMb / figures[0].rssMb, figures[3].rssMb / figures[2].rssMb);
    printRatio("start-up instructions, game / bare window", figures[1].instructions, figures[0].instructions,
               "at most 1.10");
    printRatio("start-up instructions fitted to 1920x1080, game / bare window", figures[3].instructions,
               figures[2].instructions, "at most 1.5");

    // The game's memory on large screens, and after F11 there and back: no picture is kept at a factor
    // that is no longer shown.
    useDisplay(servers.display("3840x2160"));
    const ChildRun large = spawnChild({self, "--child", "game", "fit"});
    std::printf(
        "peak RSS of the game to its first frame: %.1f MB at 1x, %.1f MB fitted to 1920x1080, %.1f MB fitted "
        "to 3840x2160\n",
        figures[1].rssMb, figures[3].rssMb, static_cast<double>(large.maxRssKb) / 1024);
    for (const char* screen : {"1920x1080", "3840x2160"}) {
        useDisplay(servers.display(screen));
        const ChildRun f11 = spawnChild({self, "--child", "f11"});
        double before = 0, peak = 0, after = 0;
        std::sscanf(f11.line.c_str(), "f11 %lf kB %lf kB %lf", &before, &peak, &after);
        std::printf("at 1x on %s, F11 to fitted and back: RSS %.1f MB before, peak %.1f MB, %.1f MB after\n", screen,
                    before / 1024, peak / 1024, after / 1024);
    }

    useDisplay(servers.display("800x600"));
    const pid_t xvfb = servers.pid("800x600");
    const double xvfbCpu0 = processTreeCpuSeconds(xvfb);
    const ChildRun race = spawnChild({self, "--child", "race"});
    double raceWall = 0, raceCpu = 0;
    if (std::sscanf(race.line.c_str(), "race %lf %lf", &raceWall, &raceCpu) == 2) {
        std::printf("one whole race: %.1f s, game process CPU %.3f s = %.2f %% of one core   (goal: under 1 %%)\n",
                    raceWall, raceCpu, 100 * raceCpu / raceWall);
        std::printf("                the X server meanwhile: %.2f %% of one core\n",
                    100 * (processTreeCpuSeconds(xvfb) - xvfbCpu0) / raceWall);
    } else {
        std::fprintf(stderr, "race child printed: %s\n", race.line.c_str());
    }
    return 0;
}
