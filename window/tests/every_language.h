// every_language.h: the tests' way to go through every language the game speaks; the game itself never needs it.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "language.h"

// Every language the game speaks, Russian first (defined with the languages, in language.cpp).
std::span<const Language> gameLanguages();
