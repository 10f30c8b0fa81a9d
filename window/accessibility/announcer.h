// announcer.h: sentences for a screen reader, spoken once and never drawn: hidden notifications.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QWidget>

#include <array>

// An empty widget that paints nothing and takes no mouse or keys; its accessible role is a
// notification (see accessibility.cpp) whose name is the sentence. A screen reader speaks an
// object of that role when it becomes showing; it ignores text changes away from the focus.
class Announcement : public QWidget {
    Q_OBJECT
public:
    explicit Announcement(QWidget* statusLine);
};

// Where the announcements live: the game's status line, as empty as they are. A screen reader
// speaks a notification inside a status bar as a message of the program alone, without the word
// "notification" before every sentence of the game.
class StatusLine : public QWidget {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* window);
};

class Announcer {
public:
    explicit Announcer(QWidget* window);
    // The sentence is spoken now, once. Successive sentences take turns among a few announcements,
    // so one shown a moment ago keeps its words while the screen reader still reads them.
    void say(const QString& sentence);
    // How long ago the last sentence was said; very long before the first.
    qint64 msSinceLastSaid() const;

private:
    std::array<Announcement*, 3> m_announcements{};
    size_t m_next = 0;
    QElapsedTimer m_sinceSaid;
};
