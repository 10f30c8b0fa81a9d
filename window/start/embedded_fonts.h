// embedded_fonts.h: the game's text faces, embedded in the program, made known to Qt at the start.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes the embedded Liberation Sans faces known to Qt; call once after the QApplication exists.
void registerGameFonts();
