// held_key_filter.h: a command key held down runs its command once, however the X server repeats
// it, and a press of the player's runs it however fast it follows the last.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QKeyCombination>
#include <QList>
#include <QObject>

class QKeyEvent;
class QWidget;

// Commands take no auto-repeat (QAction::setAutoRepeat(false)), but that trusts Qt to mark the
// repeats. An X server repeats a held key as a release and a press at the same moment, and Qt
// marks the pair only when both have arrived together; on a busy machine the press comes a little
// later and counts as a new one (a held F1 then hides the panel it showed). Qt also marks a
// script's second press that follows its release within the same millisecond ("F1 F1" with no
// delay), and that one is lost. A server repeats a key only once it has been held for its repeat
// delay: so a press at the time of its release, or marked as a repeat, is the server's repeat when
// the key went down that long before, and a new press of the player's otherwise. The filter takes a
// repeat away from the shortcuts (the key reaches the focused control as an ordinary key, which
// none of them uses), and runs the command of a new press that Qt marked.
class HeldKeyFilter : public QObject {
    Q_OBJECT
public:
    // `keys` are the keys of the window's actions (QWidget::actions).
    HeldKeyFilter(QList<QKeyCombination> keys, QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the filter knows of one key, in the server's times.
    struct Key {
        bool down = false;         // a press seen and no release since
        quint64 offeredAt = 0;     // that press's time: the same press offered again is decided already
        bool repeat = false;       // that press is the server's repeat
        bool ranHere = false;      // that press was the player's, and its command ran from here
        bool released = false;
        quint64 releasedAt = 0;
        bool pressed = false;
        quint64 pressedAt = 0;     // the last press of the player's
    };
    bool isServersRepeat(const QKeyEvent& press, const Key& key) const;
    bool inWindow(QObject* receiver) const;
    void runCommandOf(const QKeyEvent& press);

    QList<QKeyCombination> m_keys;
    QWidget* m_window;
    QHash<int, Key> m_held;  // by key code
};
