// accessibility.h: what assistive tools (a screen reader) see of the game's own kinds of control.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Hot spots read as push buttons named by their tooltip's words, with a press action and the
// key of their command, described by what the command does; a disabled one is not sensitive. Safe to call more than once.
void installGameAccessibility();
