// state_signals.cpp: the panel's accessible objects dropped and the panel announced as created again.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "state_signals.h"

#include <QAccessible>
#include <QWidget>

void renewForAssistiveTechnology(QWidget* panel) {
    if (!QAccessible::isActive()) return;
    // The window forgets the panel it had (its identity goes with the event), ...
    QAccessibleEvent gone(panel, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&gone);
    // ... every face of the panel and its controls is dropped, so the next query makes a new one
    // with a new identity, ...
    QList<QWidget*> widgets{panel};
    widgets += panel->findChildren<QWidget*>();
    for (QWidget* widget : widgets)
        if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
    // ... and the window gets the new panel, whose controls are read afresh.
    QAccessibleEvent made(panel, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&made);
}
