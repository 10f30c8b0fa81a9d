// start_up_child.h: the start-up bench's child process: the game or the bare window, run to one point a player waits for.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The points a child runs to, each printed as "reached <point>" on its standard output once there:
//   first  the first frame is on the screen;
//   idle   and then every deferred job of the start-up is done, the event loop waiting;
//   info   and then F1 pressed and the information panel on the screen;
//   tick   and then F5 pressed and the race's first tick on the screen (the timer then stopped);
//   f11    idle, F11 to the fitted scene and back: "f11 <VmHWM at idle> <VmHWM after> <VmRSS after>";
//   race   idle, one whole race on the real clock: "race <wall s> <CPU s>".
// `window` is "bare" or "game"; the game is started as main starts it, through runGame.
int runStartUpChild(const std::string& window, const std::string& point, bool fit, char* program);
