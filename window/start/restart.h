// restart.h: the program started again, in the same process, with the same command line.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// The command line as the program was given it, kept before the application takes its own options
// out of argv.
class Restart {
public:
    Restart(int argc, char* argv[]);

    // Runs this program's file again with the command line kept and the environment as it is now;
    // returns only where that fails.
    void now() const;

private:
    std::vector<char*> m_arguments;
};
