// held_key_filter.cpp: telling the server's repeats of a command key from new presses.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "held_key_filter.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// No desktop repeats a held key sooner than this after its press (GNOME's and KDE's shortest
// repeat delay is 100 ms; X's own default 660 ms).
constexpr quint64 kShortestRepeatDelayMs = 100;

}  // namespace

HeldKeyFilter::HeldKeyFilter(QList<QKeyCombination> keys, QWidget* window)
    : QObject(window), m_keys(std::move(keys)), m_window(window) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool HeldKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
    if (!inWindow(watched)) return false;
    auto* press = static_cast<QKeyEvent*>(event);
    if (!m_keys.contains(press->keyCombination())) return false;
    Key& key = m_held[press->key()];
    if (type == QEvent::KeyRelease) {
        key.down = false;
        key.released = true;
        key.releasedAt = press->timestamp();
        return false;
    }
    // One press is offered to the focused control and then to each of its parents: decided once.
    if (!(key.down && key.offeredAt == press->timestamp())) {
        key.repeat = isServersRepeat(*press, key);
        key.ranHere = !key.repeat && press->isAutoRepeat();
        key.down = true;
        key.offeredAt = press->timestamp();
        if (!key.repeat) {
            key.pressed = true;
            key.pressedAt = press->timestamp();
        }
        if (key.ranHere) runCommandOf(*press);
    }
    if (!key.repeat && !key.ranHere) return false;
    // Accepted, the override means that the focused control wants the key: no shortcut runs.
    event->accept();
    return true;
}

bool HeldKeyFilter::isServersRepeat(const QKeyEvent& press, const Key& key) const {
    const quint64 time = press.timestamp();
    // A time of 0 is no server's: an event made up in the program, a repeat if it says so.
    if (time == 0) return press.isAutoRepeat();
    const bool atItsRelease = key.released && key.releasedAt == time;
    if (!press.isAutoRepeat() && !atItsRelease) return false;
    // Held since before the window saw it (the focus came here meanwhile): the server's, as marked.
    if (!key.pressed) return true;
    return time >= key.pressedAt + kShortestRepeatDelayMs;
}

// The filter is the application's: it acts on the keys of its own window and the pop-ups of its
// controls (the name list's open list), not on another window's.
bool HeldKeyFilter::inWindow(QObject* receiver) const {
    for (auto* widget = qobject_cast<QWidget*>(receiver); widget; widget = widget->parentWidget())
        if (widget == m_window) return true;
    return false;
}

// Qt's shortcuts pass over a press marked as a repeat: its action is triggered here instead.
void HeldKeyFilter::runCommandOf(const QKeyEvent& press) {
    const QKeySequence typed(press.keyCombination());
    for (QAction* action : m_window->actions())
        if (action->shortcut() == typed && action->isEnabled()) {
            action->trigger();
            return;
        }
}
