// instruction_count.h: counting a program's instructions with callgrind, for the benchmarks' ratios.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// The instructions callgrind counts in `command` (a shell command line, run under valgrind), or -1
// when valgrind is missing or the command fails. Started with collectAtStart false, only what the
// program counts between its own CALLGRIND_TOGGLE_COLLECT requests is counted. Instruction counts
// repeat to about 0.1 %, where wall time on a shared machine swings by tens of per cent.
inline long long countInstructions(const std::string& command, bool collectAtStart = true) {
    if (std::system("command -v valgrind >/dev/null 2>&1") != 0) return -1;
    static int serial = 0;
    const std::string log = (std::filesystem::temp_directory_path() /
                             ("ippodrom-callgrind-" + std::to_string(getpid()) + "-" + std::to_string(++serial) +
                              ".log"))
                                .string();
    const std::string cmd = std::string("valgrind --tool=callgrind --callgrind-out-file=/dev/null") +
                            (collectAtStart ? "" : " --collect-atstart=no") + " --log-file=" + log + " " + command +
                            " >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    long long collected = -1;
    std::ifstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        const auto at = line.find("Collected : ");
        if (at != std::string::npos) collected = std::stoll(line.substr(at + 12));
    }
    std::filesystem::remove(log);
    return status == 0 ? collected : -1;
}

// "R" for a ratio of two counts, or why there is none.
inline void printRatio(const char* what, long long numerator, long long denominator, const char* goal) {
    if (numerator > 0 && denominator > 0)
        std::printf("%s: %.3f   (goal: %s)\n", what, static_cast<double>(numerator) / static_cast<double>(denominator),
                    goal);
    else std::printf("%s: not counted (valgrind missing or the run failed)   (goal: %s)\n", what, goal);
    std::fflush(stdout);
}
