// startup_bench.cpp: the game's start-up time, instructions and peak memory beside a bare Qt window of the
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
// same size with as many widgets, and the CPU the game spends on one whole race. Prints figures; asserts nothing.
#include <QApplication>
#include <QWindow>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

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
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "form1.h"
#include "game_fonts.h"

extern char** environ;

namespace {

constexpr int kGameWidgets = 67;

// Lets the window paint its whole first frame (the expose of its native window paints every visible
// widget and flushes them to the screen), prints "painted" and ends the process on the spot, so that
// the figures stop at the first frame: work a window leaves for later (a zero timer) is not counted.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(QWidget* w) : m_widget(w) {}
    void watch() { m_widget->windowHandle()->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Expose || !m_widget->windowHandle()->isExposed()) return false;
        watched->removeEventFilter(this);
        QCoreApplication::sendEvent(watched, e);
        std::puts("painted");
        std::fflush(stdout);
        std::_Exit(0);
    }

private:
    QWidget* m_widget;
};

// What any Qt program of this shape costs: the picture painted unscaled and 67 plain children.
class BareWindow : public QWidget {
public:
    BareWindow() : m_background(QStringLiteral(":/pictures/background.png")) {
        setWindowFlag(Qt::FramelessWindowHint);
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
        p.drawPixmap(0, 0, m_background);
    }

private:
    QPixmap m_background;
};

double processCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

int runChild(const std::string& mode, int argc, char** argv) {
    QApplication app(argc, argv);
    if (mode == "bare") {
        BareWindow w;
        FirstFrame watcher(&w);
        w.winId();  // the native window exists before it is shown, so its first expose can be watched
        watcher.watch();
        w.setGeometry(w.screen()->availableGeometry());
        w.showMaximized();
        return app.exec();
    }
    registerGameFonts();
    Form1 form(1);
    if (mode == "game") {
        FirstFrame watcher(&form);
        form.winId();
        watcher.watch();
        form.showGame();
        return app.exec();
    }
    // mode "race": one whole race on the real 200 ms clock, then the CPU it took beside the wall time.
    form.showGame();
    double cpu0 = 0;
    auto wall0 = std::chrono::steady_clock::now();
    QTimer::singleShot(500, [&] {
        cpu0 = processCpuSeconds();
        wall0 = std::chrono::steady_clock::now();
        form.Run1_Click();
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (cpu0 == 0 || form.game().state().raceRunning()) return;
        const double cpu = processCpuSeconds() - cpu0;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
        std::printf("race %.3f %.3f\n", wall, cpu);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    poll.start(50);
    return app.exec();
}

struct ChildRun {
    double ms = 0;        // from spawning to the first painted frame (or the child's own line)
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

// Instructions from start to the first frame, counted by callgrind (repeatable, unlike wall time).
long long countInstructions(const std::string& self, const std::string& mode) {
    if (std::system("command -v valgrind >/dev/null 2>&1") != 0) return -1;
    const std::string log = "/tmp/ippodrom-callgrind-" + mode + "-" + std::to_string(getpid()) + ".log";
    const std::string cmd = "valgrind --tool=callgrind --callgrind-out-file=/dev/null --log-file=" + log + " " +
                            self + " --child " + mode + " >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) return -1;
    std::ifstream in(log);
    std::string line;
    long long collected = -1;
    while (std::getline(in, line)) {
        const auto at = line.find("Collected : ");
        if (at != std::string::npos) collected = std::stoll(line.substr(at + 12));
    }
    std::filesystem::remove(log);
    return collected;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The benchmark brings its own X server when none is given, so that it runs anywhere.
pid_t startXvfbIfNeeded() {
    if (std::getenv("DISPLAY")) return 0;
    for (int display = 90; display < 120; ++display) {
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(display);
        if (std::filesystem::exists(socket)) continue;
        const std::string name = ":" + std::to_string(display);
        pid_t pid = fork();
        if (pid == 0) {
            int devnull = open("/dev/null", O_WRONLY);
            dup2(devnull, STDERR_FILENO);
            dup2(devnull, STDOUT_FILENO);
            execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp", nullptr);
            _exit(127);
        }
        for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        setenv("DISPLAY", name.c_str(), 1);
        return pid;
    }
    return 0;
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
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) return runChild(argv[2], argc, argv);

    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    const pid_t xvfb = startXvfbIfNeeded();
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    const std::string runtimeDir = "/tmp/ippodrom-bench-" + std::to_string(getuid());
    std::filesystem::create_directories(runtimeDir);
    std::filesystem::permissions(runtimeDir, std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 0);
    const int runs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 10;

    std::printf("start-up to the first painted frame under Xvfb, median of %d runs\n", runs);
    std::printf("%-6s %10s %14s %12s %16s\n", "window", "wall ms", "peak RSS MB", "CPU ms", "instructions");
    double wall[2] = {}, rss[2] = {};
    long long instr[2] = {};
    const char* modes[] = {"bare", "game"};
    for (int m = 0; m < 2; ++m) {
        std::vector<double> ms, kb, cpu;
        spawnChild({self, "--child", modes[m]});  // warms the page cache and the font cache
        for (int r = 0; r < runs; ++r) {
            const ChildRun c = spawnChild({self, "--child", modes[m]});
            if (c.line.find("painted") == std::string::npos) {
                std::fprintf(stderr, "%s window painted nothing\n", modes[m]);
                return 1;
            }
            ms.push_back(c.ms);
            kb.push_back(static_cast<double>(c.maxRssKb));
            cpu.push_back(c.cpuSeconds * 1000);
        }
        wall[m] = median(ms);
        rss[m] = median(kb) / 1024;
        instr[m] = countInstructions(self, modes[m]);
        std::printf("%-6s %10.1f %14.1f %12.1f %16lld\n", modes[m], wall[m], rss[m], median(cpu), instr[m]);
    }
    std::printf("game / bare: wall %.2f, peak memory %.2f", wall[1] / wall[0], rss[1] / rss[0]);
    if (instr[0] > 0 && instr[1] > 0)
        std::printf(", instructions %.2f", static_cast<double>(instr[1]) / static_cast<double>(instr[0]));
    std::printf("   (goal: at most 1.2)\n");

    const double xvfbCpu0 = xvfb ? processTreeCpuSeconds(xvfb) : 0;
    const ChildRun race = spawnChild({self, "--child", "race"});
    double raceWall = 0, raceCpu = 0;
    if (std::sscanf(race.line.c_str(), "race %lf %lf", &raceWall, &raceCpu) == 2) {
        std::printf("one whole race: %.1f s, game process CPU %.3f s = %.2f %% of one core   (goal: under 1 %%)\n",
                    raceWall, raceCpu, 100 * raceCpu / raceWall);
        if (xvfb)
            std::printf("                the X server meanwhile: %.2f %% of one core\n",
                        100 * (processTreeCpuSeconds(xvfb) - xvfbCpu0) / raceWall);
    } else {
        std::fprintf(stderr, "race child printed: %s\n", race.line.c_str());
    }
    if (xvfb) kill(xvfb, SIGTERM);
    return 0;
}
