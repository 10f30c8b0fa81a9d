// state_signals.cpp: the panel's accessible objects dropped and the panel announced as created again;
// a field's focus given once the screen reader has read the key that opened its panel.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "state_signals.h"

#include <QAccessible>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <vector>

namespace {

void tellGone(QWidget* widget) {
    QAccessibleEvent gone(widget, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&gone);
}

void dropFace(QWidget* widget) {
    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

void tellMade(QWidget* widget) {
    QAccessibleEvent made(widget, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&made);
}

}  // namespace

void setRunnersUnderPanel(const QList<QWidget*>& runners, bool underPanel) {
    for (QWidget* runner : runners) {
        if (runner->property(kUnderPanel).toBool() == underPanel) continue;
        const bool active = QAccessible::isActive();
        if (active && underPanel) tellGone(runner);
        runner->setProperty(kUnderPanel, underPanel);
        if (!active) continue;
        dropFace(runner);
        if (!underPanel) tellMade(runner);
    }
}

void renewForAssistiveTechnology(QWidget* panel) {
    if (!QAccessible::isActive()) return;
    // The window forgets the panel it had (its identity goes with the event), ...
    tellGone(panel);
    // ... every face of the panel and its controls is dropped, so the next query makes a new one
    // with a new identity, ...
    QList<QWidget*> widgets{panel};
    widgets += panel->findChildren<QWidget*>();
    for (QWidget* widget : widgets) dropFace(widget);
    // ... and the window gets the new panel, whose controls are read afresh.
    tellMade(panel);
}

namespace {

// Long enough for the screen reader to have read the key, short enough not to be noticed.
constexpr int kAfterTheKeyMs = 150;
constexpr const char* kPendingFocus = "pendingFocus";

// One waiting focus a field: what a second request asks to follow runs in the same step, so that
// nothing (a key, an event to the screen reader) comes between the focus and it.
class PendingFocus : public QObject {
public:
    PendingFocus(QWidget* field, Qt::FocusReason why) : QObject(field), m_field(field), m_why(why) {
        setObjectName(kPendingFocus);
        QTimer::singleShot(kAfterTheKeyMs, this, [this] { run(); });
    }
    void add(std::function<void()> then) {
        if (then) m_then.push_back(std::move(then));
    }

private:
    void run() {
        setObjectName(QString());
        if (m_field->isVisible()) {
            m_field->setFocus(m_why);
            for (const auto& then : m_then) then();
        }
        deleteLater();
    }

    QWidget* m_field;
    Qt::FocusReason m_why;
    std::vector<std::function<void()>> m_then;
};

}  // namespace

void focusAfterTheKey(QWidget* field, int reason, std::function<void()> then) {
    const auto why = static_cast<Qt::FocusReason>(reason);
    if (!QAccessible::isActive()) {
        field->setFocus(why);
        if (then) then();
        return;
    }
    auto* pending = static_cast<PendingFocus*>(field->findChild<QObject*>(kPendingFocus, Qt::FindDirectChildrenOnly));
    if (!pending) pending = new PendingFocus(field, why);
    pending->add(std::move(then));
}
