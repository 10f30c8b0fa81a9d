// announcer.cpp: showing a hidden notification with the sentence as its name.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcer.h"

#include <limits>

namespace {

// No size and nothing to paint: a sighted player never sees it, whatever lies below. Just outside
// the window's corner, so that the screen reader's review of the window, line by line, passes it by.
void makeUnseen(QWidget* widget, QPoint place) {
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setGeometry(QRect(place, QSize(0, 0)));
}

}  // namespace

Announcement::Announcement(QWidget* statusLine) : QWidget(statusLine) {
    makeUnseen(this, {0, 0});
    hide();
}

StatusLine::StatusLine(QWidget* window) : QWidget(window) {
    makeUnseen(this, {-1, -1});
}

Announcer::Announcer(QWidget* window) {
    auto* statusLine = new StatusLine(window);
    for (auto& announcement : m_announcements) announcement = new Announcement(statusLine);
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
