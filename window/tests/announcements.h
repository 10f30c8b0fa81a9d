// announcements.h: the tests' ear: every sentence the game says to a screen reader, in order.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

// The names of the announcements as they show, from this object's making on. A window coming back
// from being minimised shows its children again by itself (a spontaneous show), which says nothing.
class Announcements : public QObject {
public:
    Announcements() { qApp->installEventFilter(this); }
    QStringList said;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show && !event->spontaneous() && object->inherits("Announcement"))
            said << static_cast<QWidget*>(object)->accessibleName();
        return false;
    }
};
