// test_programs_main.cpp: the main of a program of window tests: runs the test named by its first argument.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QTest>

#include <cstdio>
#include <cstring>

#include "screen_density.h"
#include "test_programs.h"

namespace WindowTests {

std::vector<Program>& programs() {
    static std::vector<Program> all;
    return all;
}

}  // namespace WindowTests

// "<program> <test> [QTest's arguments]": the test's class with the rest of the arguments, as the
// test's own program ran it.
int main(int argc, char* argv[]) {
    using namespace WindowTests;
    const Program* chosen = nullptr;
    for (const Program& program : programs())
        if (argc > 1 && std::strcmp(argv[1], program.name) == 0) chosen = &program;
    if (!chosen) {
        std::fprintf(stderr, "Usage: %s TEST [QTest's options], where TEST is one of:\n", argv[0]);
        for (const Program& program : programs()) std::fprintf(stderr, "  %s\n", program.name);
        return 2;
    }
    std::vector<char*> arguments{argv[0]};
    for (int i = 2; i < argc; ++i) arguments.push_back(argv[i]);
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);

    if (chosen->application == Application::AsTheGame) chooseScaleFactorRounding();
    QApplication app(count, arguments.data());
    if (chosen->application == Application::AsQTestMain) app.setAttribute(Qt::AA_Use96Dpi, true);
    const std::unique_ptr<QObject> test = chosen->make();
    return QTest::qExec(test.get(), count, arguments.data());
}
