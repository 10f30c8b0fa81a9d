// held_key_filter.h: a command key held down runs its command once, however the X server repeats it.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QKeyCombination>
#include <QList>
#include <QObject>

// Commands take no auto-repeat (QAction::setAutoRepeat(false)), but that trusts Qt to mark the
// repeats. An X server repeats a held key as a release and a press at the same moment, and Qt
// marks the pair only when both have arrived together; on a busy machine the press comes a little
// later and counts as a new one (a held F1 then hides the panel it showed). This filter takes a
// command key's press at the very time of its release, or marked as a repeat, away from the
// shortcuts, so the key reaches the focused control as an ordinary key, which none of them uses.
class HeldKeyFilter : public QObject {
    Q_OBJECT
public:
    HeldKeyFilter(QList<QKeyCombination> keys, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QKeyCombination> m_keys;
    QHash<int, quint64> m_releasedAt;  // by key code, the server time of its last release
};
