// held_key_filter.cpp: telling the server's repeats of a command key from new presses.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "held_key_filter.h"

#include <QCoreApplication>
#include <QKeyEvent>

HeldKeyFilter::HeldKeyFilter(QList<QKeyCombination> keys, QObject* parent) : QObject(parent), m_keys(std::move(keys)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool HeldKeyFilter::eventFilter(QObject*, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!m_keys.contains(key->keyCombination())) return false;
    if (type == QEvent::KeyRelease) {
        m_releasedAt.insert(key->key(), key->timestamp());
        return false;
    }
    const auto released = m_releasedAt.constFind(key->key());
    // A time of 0 is no server's: events made up in the program.
    const bool repeat = key->isAutoRepeat() ||
                        (key->timestamp() != 0 && released != m_releasedAt.cend() && *released == key->timestamp());
    if (!repeat) return false;
    // Accepted, the override means that the focused control wants the key: no shortcut runs.
    event->accept();
    return true;
}
