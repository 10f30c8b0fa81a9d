// test_programs.h: several window test classes in one program, each run by its test's name ("window_keys_test").
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace WindowTests {

// How a test's application is made: as QTEST_MAIN makes it (96 dpi fonts), or as the game's own
// main makes it (the scale factor's rounding chosen first), for the tests of screens and densities.
enum class Application { AsQTestMain, AsTheGame };

struct Program {
    const char* name;
    Application application;
    std::function<std::unique_ptr<QObject>()> make;
};

// Every test class linked into this program; test_programs_main.cpp runs the one asked for.
std::vector<Program>& programs();

struct Registration {
    Registration(const char* name, Application application, std::function<std::unique_ptr<QObject>()> make) {
        programs().push_back({name, application, std::move(make)});
    }
};

}  // namespace WindowTests

// In place of QTEST_MAIN: the class runs when the program is given `name` as its first argument.
#define WINDOW_TEST_PROGRAM(name, TestClass, application)                     \
    static const WindowTests::Registration windowTestRegistration##TestClass( \
        name, application, [] { return std::unique_ptr<QObject>(std::make_unique<TestClass>()); })
