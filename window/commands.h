// commands.h: the window's commands: one way in for each, whether by hot spot, key or assistive tool.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QKeyCombination>

#include <span>

class Form1;
class HotSpot;

// The mouse event by which a hot spot raises its command.
enum class HotSpotEvent { Click, MouseUp };

struct CommandRow {
    const char* name;             // the command's objectName
    const char* hotSpot;          // the toolbar control that raises it with the mouse; nullptr: a key alone
    HotSpotEvent event;           // which of the hot spot's mouse events raises it
    QKeyCombination key;          // works wherever the keyboard focus is in the window
    const char* description;      // what it does, in a few words: the hot spot's accessible description
    void (Form1::*handler)();     // what the hot spot, the key and the assistive tools run
    void (Form1::*keyHandler)() = nullptr;  // the key's own handler where it differs from the hot spot's
};

// Every command of the window, in the order of the toolbar.
std::span<const CommandRow> commandTable();

// One command. Its enabled state is the only guard: the rules' handlers trust the window, so a
// disabled command runs nothing, whichever way it is asked. The hot spot follows that state.
class Command : public QAction {
    Q_OBJECT
public:
    // Adds itself to the window, so its key works wherever the focus is; hotSpot may be nullptr.
    Command(const CommandRow& row, Form1* window, HotSpot* hotSpot);

    HotSpot* hotSpot() const { return m_hotSpot; }

private:
    void run(void (Form1::*handler)());

    const CommandRow& m_row;
    Form1* m_window;
    HotSpot* m_hotSpot;
};
