// int16.cpp: checked 16-bit arithmetic.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "int16.h"

namespace game {

// Out of line, so that the checks inlined on the tick's path stay small.
void throwOverflow() { throw Int16Overflow(); }

}  // namespace game
