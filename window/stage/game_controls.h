// game_controls.h: the scene's controls that the rules act on or the events read, with the two commands and the timer.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "game/state.h"

class CaptionLabel;
class Command;
class NameList;
class Panel;
class Picture;
class QLineEdit;
class QRadioButton;
class QTimer;

struct GameControls {
    CaptionLabel* label1 = nullptr;                                  // the winner line
    std::array<CaptionLabel*, game::kMaxPlayers> label2{};           // names, by player 1..4 at 0..3
    std::array<CaptionLabel*, game::kMaxPlayers> label3{};           // credits, likewise
    CaptionLabel* stLabel2 = nullptr;                                // the stakes panel's credit line
    Panel* frame1 = nullptr;
    Panel* regFrame = nullptr;
    Panel* stFrame = nullptr;
    QLineEdit* regText1 = nullptr;
    QLineEdit* stText1 = nullptr;
    NameList* stCombo1 = nullptr;
    std::array<QRadioButton*, game::kHorses + 1> stOption1{};       // elements 1..4
    std::array<std::array<Picture*, game::kCells + 1>, game::kHorses + 1> horses{};  // horse 1..4, element 0..5
    Command* stavka = nullptr;                                       // the stakes command
    Command* regI = nullptr;                                         // the registration command
    QTimer* timer1 = nullptr;
};
