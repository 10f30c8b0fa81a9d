// race_bench.cpp: the cost of one whole race beside the cost of drawing its 800 paces, which is the floor.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/random.h"
#include "instruction_count.h"
#include "null_window.h"
#include "race_run.h"

using namespace game;

// Every race is measured with a full field: the game loaded and four players registered.
static void loadWithFourPlayers(Game& game) {
    game.Form_Load();
    for (const char16_t* name : {u"Анна", u"Борис", u"Вера", u"Глеб"}) game.reg_command2_Click(name);
}

// The draws alone: exactly the code the start runs, into a table of the same shape.
static void BM_DrawPaces(benchmark::State& state) {
    Random random(1);
    PaceTable pace{};
    for (auto _ : state) {
        drawPaces(random, pace);
        benchmark::DoNotOptimize(pace);
    }
}
BENCHMARK(BM_DrawPaces);

// A whole race with four registered players: start, every tick, settlement and reset.
static void BM_WholeRace(benchmark::State& state) {
    NullWindow window;
    Game game(window, 1);
    loadWithFourPlayers(game);
    long long ticks = 0;
    for (auto _ : state) {
        ticks += runRace(game);
    }
    state.counters["ticks/race"] = benchmark::Counter(static_cast<double>(ticks) / state.iterations());
}
BENCHMARK(BM_WholeRace);

namespace {

double median(std::vector<double>& v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

}  // namespace

// The ratio the race is judged by. On a shared machine the two benchmarks above can run seconds
// apart under different loads, so here every iteration times 800 draws and then a whole race,
// side by side, and the ratio is taken between the medians of the two.
static void BM_RaceBesideItsDraws(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    NullWindow window;
    Game game(window, 1);
    loadWithFourPlayers(game);
    Random random(2);
    PaceTable pace{};
    std::vector<double> drawNs, raceNs;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        drawPaces(random, pace);
        benchmark::DoNotOptimize(pace);
        const auto t1 = Clock::now();
        runRace(game);
        const auto t2 = Clock::now();
        drawNs.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count());
        raceNs.push_back(std::chrono::duration<double, std::nano>(t2 - t1).count());
    }
    const double draws = median(drawNs), race = median(raceNs);
    state.counters["draws ns"] = draws;
    state.counters["race ns"] = race;
    state.counters["race/draws"] = race / draws;
}
BENCHMARK(BM_RaceBesideItsDraws);

// Prints the figures as usual, then the ratio the race is judged by.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) {
            const auto ratio = r.counters.find("race/draws");
            if (ratio != r.counters.end()) m_ratio = ratio->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (m_ratio > 0) std::printf("wall time, whole race / its draws (medians, side by side): %.2f\n", m_ratio);
    }

private:
    double m_ratio = 0;
};

namespace {

constexpr int kCountedRaces = 50;

// Run under callgrind, which counts only what lies between the two requests: either whole races
// with four players, or the draws of as many races and nothing else.
int countChild(const char* what) {
    NullWindow window;
    Game game(window, 1);
    loadWithFourPlayers(game);
    Random random(2);
    PaceTable pace{};
    const bool races = std::strcmp(what, "races") == 0;
    const auto run = [&](int times) {
        for (int r = 0; r < times; ++r) {
            if (races) {
                runRace(game);
            } else {
                drawPaces(random, pace);
                benchmark::DoNotOptimize(pace);
            }
        }
    };
    run(1);  // a warm-up, not counted
    CALLGRIND_TOGGLE_COLLECT;
    run(kCountedRaces);
    CALLGRIND_TOGGLE_COLLECT;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--count") == 0) return countChild(argv[2]);
    // The instructions first: they are the figure the race is judged by, and they repeat.
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    const long long races = countInstructions(self + " --count races", false);
    const long long draws = countInstructions(self + " --count draws", false);
    std::printf("%d whole races: %lld instructions; their draws alone: %lld\n", kCountedRaces, races, draws);
    printRatio("race instructions, whole race / its draws", races, draws, "at most 1.20");

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
