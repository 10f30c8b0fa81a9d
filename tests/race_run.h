// race_run.h: a race run through as the window's timer runs it: started, then ticked until it has ended.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/game.h"

// Ticks a started race until it has ended; the ticks it took (none when no race runs).
inline int tickUntilEnd(game::Game& game) {
    int ticks = 0;
    for (; game.state().raceRunning(); ++ticks) game.Timer1_Timer();
    return ticks;
}

// Starts a race and ticks it to its end; the ticks it took.
inline int runRace(game::Game& game) {
    game.Run1_Click();
    return tickUntilEnd(game);
}
