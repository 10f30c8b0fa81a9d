// main.cpp: the game's executable.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_game.h"

int main(int argc, char* argv[]) {
    return runGame(argc, argv);
}
