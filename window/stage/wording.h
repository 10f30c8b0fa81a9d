// wording.h: the sentences the window makes of what the rules tell it, in the game's language.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The winner line below the track: which horse won the race (1 to 4).
QString winnerLine(int horse);

// The credit line of the stakes panel: the chosen player's credit in dollars, the word in the
// number's plural form where the language has them.
QString creditLine(int credit);
