// run_game.h: the whole program as main runs it, so that the start-up bench starts the game the same way.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command line, the application, the translations, the window and the event loop; the exit status.
int runGame(int argc, char* argv[]);
