// state_signals.h: controls that come and go reach assistive technologies as new objects, with nothing of what they kept of them.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include <functional>

class QWidget;

// A screen reader keeps the states it once read of an object (through libatspi's cache) and
// updates them only from the state-change events it listens to. Qt says "showing" when a panel and
// its controls show, but never "visible", and a screen reader listens for "showing" alone: a control
// it looked at while its panel was hidden stays invisible to it once the panel shows, and its review
// skips it. So each time the panel shows, the panel and its controls are told gone and the panel
// made anew: their accessible objects get new identities, which a screen reader reads afresh.
// Nothing happens when no assistive technology is active.
void renewForAssistiveTechnology(QWidget* panel);

// The runners are in the accessible tree while no panel is shown over the track (a screen reader's
// review would read them among the panel's lines): they leave it as a panel shows and come back,
// new, once none is shown. `underPanel` is the property the window's accessible face reads.
inline constexpr const char* kUnderPanel = "underPanel";
void setRunnersUnderPanel(const QList<QWidget*>& runners, bool underPanel);

// Orca 48, when a key is pressed while the window itself has the focus, takes whatever control then
// has it as its own without a word; a panel opened by that key would have its first field taken
// so, and never said. With an assistive technology active, the field takes the focus a moment
// after the key, once the screen reader has had it; otherwise at once. `then` runs once the field
// has the focus: a text's selection changed before it would move the screen reader there silently.
void focusAfterTheKey(QWidget* field, int reason, std::function<void()> then = {});
