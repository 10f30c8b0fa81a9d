// startup_bench.cpp: the game's start-up beside a bare Qt window doing the same plain work, at 1x and
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
// fitted to 1920 x 1080, to each point a player waits for (the first frame, idle, the information
// panel after F1, the first tick of a race): instructions, wall time (the two windows started in
// turn, medians) and peak memory; the game's memory at 3840 x 2160 across F11; and the CPU one whole
// race takes. Prints figures; asserts nothing.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "instruction_count.h"
#include "start_up_child.h"
#include "xvfb_servers.h"

// Measures programs by running this same executable again with --child and reading what the child
// prints. spawnChild times the first output and takes the peak memory when the child is reaped;
// StartUpBench::measure repeats that for the bare window and the game, and counts instructions in
// separate runs under valgrind. DISPLAY is set in this process before a child starts, and environ
// hands it on. main prints a row of figures per point, then the memory and race runs, and last the
// goals, which pick their figures by position in kPoints.
extern char** environ;

namespace {

struct ChildRun {
    double ms = 0;  // from spawning to the child's line
    long maxRssKb = 0;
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
    // read returns 0 only when no write end is open; with the parent's copy left open the loop
    // below would never end.
    close(out[1]);
    ChildRun run;
    char buf[256];
    ssize_t n;
    bool timed = false;
    while ((n = read(out[0], buf, sizeof buf)) > 0) {
        // The clock stops at the first bytes; later reads just wait for the end of the output, so
        // the child's exit is not timed.
        if (!timed) {
            run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            timed = true;
        }
        run.line.append(buf, static_cast<size_t>(n));
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    // wait4 gives this child's own usage, where getrusage(RUSAGE_CHILDREN) would give the largest
    // peak of all children so far.
    wait4(pid, &status, 0, &usage);
    run.maxRssKb = usage.ru_maxrss;
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

// Takes a copy to sort and needs at least one value. An even count gives the upper of the middle
// two: 3 for 1, 2, 3, 4.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One point a player waits for, on one screen: the bare window and the game run to it.
struct Point {
    const char* title;
    const char* name;  // the child's point
    const char* screen;
    bool fit;
};

// main's goals index this table: 0, 1, 2, 3 and 5. A row inserted before those would silently
// attach a goal to another point, so new rows go at the end.
const Point kPoints[] = {
    {"first frame", "first", "800x600", false},
    {"idle", "idle", "800x600", false},
    {"information panel after F1", "info", "800x600", false},
    {"first tick of a race", "tick", "800x600", false},
    {"first frame, fitted 1920x1080", "first", "1920x1080", true},
    {"idle, fitted 1920x1080", "idle", "1920x1080", true},
};
constexpr size_t kPointCount = std::size(kPoints);

struct Figures {
    long long instructions[2] = {-1, -1};  // bare, game
    double ms[2] = {};                     // medians
    // Not the ratio of the two medians: bare 100, 200, 210 and game 110, 190, 231 give 1.10, 0.95
    // and 1.10, so 1.10 here, while the medians give 190 / 200 = 0.95.
    double pairedRatio = 0;                // the median of game / bare over the runs side by side
    double rssMb[2] = {};
};

class StartUpBench {
public:
    StartUpBench(std::string self, int runs) : m_self(std::move(self)), m_runs(runs) {}

    Figures measure(const Point& point) {
        setenv("DISPLAY", m_servers.display(point.screen).c_str(), 1);
        Figures f;
        const std::vector<std::string> args[2] = {childArgs("bare", point), childArgs("game", point)};
        for (const auto& a : args) spawnChecked(a, point);  // warms the page cache and the font cache
        std::vector<double> ms[2], kb[2], ratios;
        for (int r = 0; r < m_runs; ++r) {
            // Side by side, in turn first: a change of the machine's load falls on both.
            ChildRun runs[2];
            const int first = r % 2;
            runs[first] = spawnChecked(args[first], point);
            runs[1 - first] = spawnChecked(args[1 - first], point);
            for (int i = 0; i < 2; ++i) {
                ms[i].push_back(runs[i].ms);
                kb[i].push_back(static_cast<double>(runs[i].maxRssKb));
            }
            ratios.push_back(runs[1].ms / runs[0].ms);
        }
        for (int i = 0; i < 2; ++i) {
            f.ms[i] = median(ms[i]);
            f.rssMb[i] = median(kb[i]) / 1024;
            std::string command;
            for (const auto& a : args[i]) command += a + " ";
            f.instructions[i] = countInstructions(command);
        }
        f.pairedRatio = median(ratios);
        return f;
    }

    // Returns the child's line unchecked, because the f11 and race points print figures instead of
    // "reached"; the callers parse it.
    ChildRun run(const std::string& screen, const std::vector<std::string>& child) {
        setenv("DISPLAY", m_servers.display(screen).c_str(), 1);
        std::vector<std::string> args{m_self, "--child"};
        args.insert(args.end(), child.begin(), child.end());
        return spawnChild(args);
    }

    XServers& servers() { return m_servers; }

private:
    // The order is the one main reads back: window in argv[2], point in argv[3], fit in argv[4].
    std::vector<std::string> childArgs(const char* window, const Point& point) const {
        std::vector<std::string> a{m_self, "--child", window, point.name};
        if (point.fit) a.emplace_back("fit");
        return a;
    }

    static ChildRun spawnChecked(const std::vector<std::string>& args, const Point& point) {
        ChildRun c = spawnChild(args);
        // rfind from position 0 tests the beginning alone. A child that fails prints its reason
        // instead, such as "no window shown", and the whole bench stops here rather than measure a
        // wrong run.
        if (c.line.rfind(std::string("reached ") + point.name, 0) != 0) {
            std::fprintf(stderr, "%s to %s: %s\n", args[2].c_str(), point.name, c.line.c_str());
            std::exit(1);
        }
        return c;
    }

    std::string m_self;
    int m_runs;
    XServers m_servers;
};

// 0 stands for a count that is missing (-1), so the table shows 0.000 rather than a false ratio.
double ratio(long long game, long long bare) {
    return game > 0 && bare > 0 ? static_cast<double>(game) / static_cast<double>(bare) : 0;
}

// Reads the CPU time of pid itself, in user and kernel mode; the fields for its waited-for
// children are not added. Gives 0 when the process has no stat file.
double processTreeCpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string s((std::istreambuf_iterator<char>(stat)), {});
    // The command name may itself hold spaces and parentheses, so the fields are counted from the
    // last closing one.
    const auto close = s.rfind(')');
    if (close == std::string::npos) return 0;
    std::vector<std::string> fields;
    std::string f;
    // Skips the parenthesis and the space, so fields[0] is the line's field 3 and field 14 lands
    // at index 11.
    for (char c : s.substr(close + 2)) {
        if (c == ' ') fields.push_back(f), f.clear();
        else f += c;
    }
    // utime and stime are fields 14 and 15 of the whole line, 12 and 13 after the command name.
    return (std::stod(fields.at(11)) + std::stod(fields.at(12))) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void printMemoryAcrossF11(StartUpBench& bench) {
    for (const char* screen : {"1920x1080", "3840x2160"}) {
        const ChildRun f11 = bench.run(screen, {"game", "f11"});
        double idle = 0, peak = 0, after = 0;
        // From "f11 51200 kB 81920 kB 61440 kB" come 50.0, 80.0 and 60.0 MB. A "?" from statusLine
        // stops the match short of 3, and the next screen is still tried.
        if (std::sscanf(f11.line.c_str(), "f11 %lf kB %lf kB %lf", &idle, &peak, &after) != 3) {
            std::fprintf(stderr, "f11 child printed: %s\n", f11.line.c_str());
            continue;
        }
        std::printf("game at 1x on %s: peak RSS %.1f MB at idle, %.1f MB after F11 to fitted and back "
                    "(%.1f MB left)\n",
                    screen, idle / 1024, peak / 1024, after / 1024);
    }
}

void printRaceCpu(StartUpBench& bench) {
    bench.servers().display("800x600");
    const pid_t xvfb = bench.servers().pid("800x600");
    // The server may already have CPU time behind it, so its share is taken as a difference.
    const double xvfbCpu0 = processTreeCpuSeconds(xvfb);
    const ChildRun race = bench.run("800x600", {"game", "race"});
    double raceWall = 0, raceCpu = 0;
    if (std::sscanf(race.line.c_str(), "race %lf %lf", &raceWall, &raceCpu) != 2) {
        std::fprintf(stderr, "race child printed: %s\n", race.line.c_str());
        return;
    }
    std::printf("one whole race: %.1f s, game process CPU %.3f s = %.2f %% of one core   (goal: under 1 %%)\n",
                raceWall, raceCpu, 100 * raceCpu / raceWall);
    std::printf("                the X server meanwhile: %.2f %% of one core\n",
                100 * (processTreeCpuSeconds(xvfb) - xvfbCpu0) / raceWall);
}

}  // namespace

int main(int argc, char** argv) {
    // Comes first, so that a child neither changes the environment nor builds a StartUpBench of
    // its own.
    if (argc >= 4 && std::strcmp(argv[1], "--child") == 0)
        return runStartUpChild(argv[2], argv[3], argc >= 5 && std::strcmp(argv[4], "fit") == 0, argv[0]);

    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    const std::string runtimeDir = "/tmp/ippodrom-bench-" + std::to_string(getuid());
    std::filesystem::create_directories(runtimeDir);
    std::filesystem::permissions(runtimeDir, std::filesystem::perms::owner_all);
    // The final 0 keeps a directory the caller has set, while the two settings above replace
    // theirs.
    setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 0);
    // Text that is no number reads as 0 and is raised to 1, since median needs a value.
    const int runs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 9;
    // The resolved path, because /proc/self/exe names whichever process opens it, and in the shell
    // or valgrind that would be another program.
    StartUpBench bench(std::filesystem::canonical("/proc/self/exe").string(), runs);

    std::printf("start-up under Xvfb, from the process's start to each point: instructions (callgrind), wall\n"
                "time (medians of %d runs, the bare window and the game started in turn) and peak RSS\n",
                runs);
    std::printf("%-30s %12s %12s %6s %8s %8s %7s %8s %8s\n", "to", "bare instr", "game instr", "ratio", "bare ms",
                "game ms", "paired", "bare MB", "game MB");
    Figures figures[kPointCount];
    for (size_t i = 0; i < kPointCount; ++i) {
        const Figures& f = figures[i] = bench.measure(kPoints[i]);
        std::printf("%-30s %12lld %12lld %6.3f %8.1f %8.1f %7.2f %8.1f %8.1f\n", kPoints[i].title, f.instructions[0],
                    f.instructions[1], ratio(f.instructions[1], f.instructions[0]), f.ms[0], f.ms[1], f.pairedRatio,
                    f.rssMb[0], f.rssMb[1]);
        std::fflush(stdout);
    }
    printMemoryAcrossF11(bench);
    printRaceCpu(bench);
    const auto goal = [&](const char* what, size_t point, const char* target) {
        printRatio(what, figures[point].instructions[1], figures[point].instructions[0], target);
    };
    goal("start-up instructions to idle, game / bare window", 1, "at most 1.10");
    goal("start-up instructions to idle fitted to 1920x1080, game / bare window", 5, "at most 1.10");
    goal("start-up instructions to the first frame, game / bare window", 0, "at most 1.00");
    goal("instructions to the information panel after F1, game / bare window", 2, "at most 1.20");
    goal("start-up instructions to the first tick of a race, game / bare window", 3, "none; beside the others");
    return 0;
}
