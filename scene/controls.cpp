// controls.cpp: compile-time checks that the arrays' helpers land on the elements they name.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls.h"

namespace scene {
namespace {

// An element listed out of its array's order would make the helpers name another control.
static_assert(name(nameLabel(3)) == "Label2(3)");
static_assert(name(creditLabel(0)) == "Label3(0)" && name(creditLabel(3)) == "Label3(3)");
static_assert(name(horseOption(1)) == "st_option1(1)" && name(horseOption(game::kHorses)) == "st_option1(4)");
static_assert(name(runner(1)) == "horse1(0)" && name(runner(2, 3)) == "horse2(3)");
static_assert(name(runner(game::kHorses, game::kCells)) == "horse4(5)");
static_assert(name(idOf(game::Control::Label2, 2)) == "Label2(2)" && name(idOf(game::Control::Stavka)) == "Stavka(0)");

}  // namespace
}  // namespace scene
