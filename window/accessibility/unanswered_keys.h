// unanswered_keys.h: a key that does nothing tells a screen reader's user why, in a few words.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include "scene/controls.h"

class Announcer;
class Command;
class QWidget;
class Stage;

// A sighted player sees why a key did nothing (a closed button, no panel open); a blind one hears
// only the key's echo. This says it once a press (an auto-repeated key is not told again): the key
// of a command that is closed now (stakes during a race, registration from the first start on),
// Escape, which closes nothing, Tab with no control to go to, and Enter where it presses nothing.
class UnansweredKeys : public QObject {
    Q_OBJECT
public:
    UnansweredKeys(Stage& stage, Announcer& announcer);

    // Enter pressed nothing (the window's Enter filter says when).
    void enterPressedNothing();
    // The start's key during a race: the race goes on (its paces drawn anew).
    void startDuringARace();

    // Why a closed command's key does nothing, or nothing for an open command.
    QString whyClosed(const Command& command) const;
    // Why Escape or Enter does nothing, by the panel open; why Tab has no control to go to.
    QString whyEscapeOrEnter(bool enter) const;
    QString whyNowhereToTab() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool panelOpen() const;

    QWidget* m_window;
    bool shown(scene::Id panel) const;

    Stage& m_stage;
    Announcer& m_announcer;
};
