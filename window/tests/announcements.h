// announcements.h: the tests' ear: every sentence the game says to a screen reader, in order.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

// The names of the announcements as they show, from this object's making on.
class Announcements : public QObject {
public:
    Announcements() { qApp->installEventFilter(this); }
    QStringList said;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show && object->inherits("Announcement"))
            said << static_cast<QWidget*>(object)->accessibleName();
        return false;
    }
};
