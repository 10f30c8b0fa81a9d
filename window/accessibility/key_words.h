// key_words.h: the game's keys as a screen reader says them, and the window's description.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// "Клавиши: F1 — Информация, …": every command of the window with its key, in the toolbar's order,
// named as its hot spot is (a command without one by its own short name).
QString keysSentence(const QWidget* window);

// What the game is, what comes first, and the keys: a screen reader says it for "where am I" on the window.
// Said before the first panel opens; the window's commands must exist.
QString windowDescription(const QWidget* window);
// From then on: where the keys are.
QString shortWindowDescription();
