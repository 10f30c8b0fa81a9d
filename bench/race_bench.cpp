// race_bench.cpp: the cost of one whole race beside the cost of drawing its 800 paces, which is the floor.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "game/game.h"
#include "game/random.h"
#include "null_window.h"

using namespace game;

// The draws alone: exactly the code the start runs, into a table of the same shape.
static void BM_DrawPaces(benchmark::State& state) {
    Random random(1);
    PaceTable pace{};
    for (auto _ : state) {
        drawPaces(random, pace);
        benchmark::DoNotOptimize(pace);
    }
}
// On a shared machine one run of each can be seconds apart under different loads: the ratio is
// taken between medians of several repetitions.
constexpr int kRepetitions = 9;

BENCHMARK(BM_DrawPaces)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

// A whole race with four registered players: start, every tick, settlement and reset.
static void BM_WholeRace(benchmark::State& state) {
    NullWindow window;
    Game game(window, 1);
    game.Form_Load();
    for (const char16_t* name : {u"Анна", u"Борис", u"Вера", u"Глеб"}) game.reg_command2_Click(name);
    long long ticks = 0;
    for (auto _ : state) {
        game.Run1_Click();
        while (game.state().raceRunning()) {
            game.Timer1_Timer();
            ++ticks;
        }
    }
    state.counters["ticks/race"] = benchmark::Counter(static_cast<double>(ticks) / state.iterations());
}
BENCHMARK(BM_WholeRace)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

// Prints the figures as usual, then the ratio the race is judged by: of the medians when the
// benchmarks were repeated, of the single runs otherwise (--benchmark_repetitions=1).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) {
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type == Run::RT_Iteration || median) m_ns[r.run_name.function_name] = r.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (m_ns.count("BM_WholeRace") && m_ns.count("BM_DrawPaces"))
            std::printf("whole race / its draws: %.2f (goal: at most 1.5)\n",
                        m_ns["BM_WholeRace"] / m_ns["BM_DrawPaces"]);
    }

private:
    std::map<std::string, double> m_ns;
};

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
