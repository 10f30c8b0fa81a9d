// state_signals.h: a panel that shows comes to assistive technologies as new objects, with nothing of what they kept of it.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// A screen reader keeps the states it once read of an object (through libatspi's cache) and
// updates them only from the state-change events it listens to. Qt says "showing" when a panel and
// its controls show, but never "visible", and a screen reader listens for "showing" alone: a control
// it looked at while its panel was hidden stays invisible to it once the panel shows, and its review
// skips it. So each time the panel shows, the panel and its controls are told gone and the panel
// made anew: their accessible objects get new identities, which a screen reader reads afresh.
// Nothing happens when no assistive technology is active.
void renewForAssistiveTechnology(QWidget* panel);
