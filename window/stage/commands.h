// commands.h: the window's commands: one way in for each, whether by hot spot, key or assistive tool.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QKeyCombination>

#include <optional>
#include <span>

#include "scene/controls.h"

class HotSpot;

enum class CommandId { Information, Registration, Start, Stakes, Minimise, Exit, FitToScreen, RaceNow, Keys };

struct CommandRow {
    CommandId id;
    const char* name;                  // the command's objectName
    std::optional<scene::Id> hotSpot;  // the toolbar control that raises it with the mouse; none: a key alone
    QKeyCombination key;               // works wherever the keyboard focus is in the window
    const char* description;           // what it does, in a few words: the hot spot's accessible description
    const char* keyName = nullptr;     // its name where the keys are said; none: its hot spot's words
};

// Every command of the window, in the order of the toolbar.
std::span<const CommandRow> commandTable();

// The words a hot spot is named by for a screen reader: its tooltip's, in the game's language.
QString hotSpotName(scene::Id hotSpot);

// One command. Its enabled state is the only guard: the rules' handlers trust the window, so a
// disabled command raises nothing, whichever way it is asked. The hot spot follows that state and
// raises the command on the event its row in the control table names.
class Command : public QAction {
    Q_OBJECT
public:
    // Adds itself to the window, so its key works wherever the focus is; hotSpot may be nullptr.
    Command(const CommandRow& row, QWidget* window, HotSpot* hotSpot);

    const CommandRow& row() const { return m_row; }
    HotSpot* hotSpot() const { return m_hotSpot; }

signals:
    // Asked for and enabled; byKey when by its key, which for some commands does a little more.
    void raised(CommandId command, bool byKey);

private:
    void raise(bool byKey);

    const CommandRow& m_row;
    HotSpot* m_hotSpot;
};
