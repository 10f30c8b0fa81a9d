// text.h: texts of the game (UTF-16, compared code unit by code unit) and numbers read from and written to them.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

using Text = std::u16string;
using TextView = std::u16string_view;

// The number a text begins with: leading blanks skipped, an optional sign, digits, an optional
// fraction after a full stop. Anything else ends the number; a text that does not begin with one gives 0.
double numberAtStart(TextView text);

// Decimal digits, "-" before a negative number.
Text decimalText(int value);

}  // namespace game
