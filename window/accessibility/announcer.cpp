// announcer.cpp: showing a hidden notification with the sentence as its name.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcer.h"

#include <limits>

Announcement::Announcement(QWidget* window) : QWidget(window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // No size and nothing to paint: a sighted player never sees it, whatever lies below.
    setGeometry(0, 0, 0, 0);
    hide();
}

Announcer::Announcer(QWidget* window) {
    for (auto& announcement : m_announcements) announcement = new Announcement(window);
}

void Announcer::say(const QString& sentence) {
    Announcement* announcement = m_announcements[m_next];
    m_next = (m_next + 1) % m_announcements.size();
    announcement->hide();
    announcement->setAccessibleName(sentence);
    announcement->show();
    m_sinceSaid.start();
}

qint64 Announcer::msSinceLastSaid() const {
    return m_sinceSaid.isValid() ? m_sinceSaid.elapsed() : std::numeric_limits<qint64>::max();
}
