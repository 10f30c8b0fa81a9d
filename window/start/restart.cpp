// restart.cpp: running the program's own file again.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "restart.h"

#include <unistd.h>

#include <cstdio>

Restart::Restart(int argc, char* argv[]) : m_arguments(argv, argv + argc) {
    m_arguments.push_back(nullptr);
}

void Restart::now() const {
    std::fflush(nullptr);
    // The file that runs, whatever argv[0] says or the PATH finds.
    execv("/proc/self/exe", m_arguments.data());
}
