// command_line.h: what the game is asked to do when started, and its answers on the terminal.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The options the game starts with.
struct CommandLine {
    bool fit = false;  // fit the scene to the screen
};

// Either the options to start the game with, or the status to exit with at once, after printing
// `message`: --help and --version answer on standard output, a mistake on standard error.
struct CommandLineOutcome {
    CommandLine options;
    std::optional<int> exitStatus;
    QString message;
    bool toStandardError = false;
};

// Reads the arguments, the program's name first. Needs no application object, so --help and
// --version work without a display. Qt's own options (-platform, -display, -style ...) are let
// through for the application to take.
CommandLineOutcome parseCommandLine(const QStringList& arguments);

// Prints the outcome's message where it belongs.
void printCommandLineMessage(const CommandLineOutcome& outcome);

// The arguments of main() as text, in the locale's encoding.
QStringList commandLineArguments(int argc, char* argv[]);

// The name the program was started by, which its messages begin with.
QString programName(const QStringList& arguments);

// While it lives, a failure of Qt to open the display ends the program with one line naming the
// display (or, for a platform plugin Qt has not got, that plugin and the ones it has) and status 1,
// instead of Qt's abort (and its core file). Qt's other messages meanwhile are held back and passed
// on when the guard ends, so a start that works loses none of them.
class DisplayFailureGuard {
public:
    explicit DisplayFailureGuard(const QStringList& arguments);
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;
};

// The line printed when no display can be opened: which displays the environment (or -display,
// -platform) named, or that it named none.
QString displayFailureMessage(const QStringList& arguments);
