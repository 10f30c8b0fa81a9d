// key_words.cpp: the keys sentence built from the window's commands.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "key_words.h"

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

#include "commands.h"
#include "hot_spot.h"

// Words the window's spoken descriptions anew at each call, the long one wrapping the key list
// read from the commands then under the window, the short one fixed.
QString keysSentence(const QWidget* window) {
    QStringList keys;
    for (const Command* command : window->findChildren<Command*>()) {
        const QString name = command->hotSpot() ? command->hotSpot()->accessibleName()
                                                : QCoreApplication::translate("Form1", command->row().keyName);
        // Both values go into one arg call, so a percent sign in the key's text is never taken for
        // the second place: F1 and Информация give "F1 — Информация".
        keys << QCoreApplication::translate("Narrator", "%1 — %2")
                    .arg(command->shortcut().toString(QKeySequence::NativeText), name);
    }
    // With no commands found the list is empty and the sentence is still returned, as "Клавиши:
    // .".
    return QCoreApplication::translate("Narrator", "Клавиши: %1.").arg(keys.join(QStringLiteral(", ")));
}

QString windowDescription(const QWidget* window) {
    // No full stop follows %1, as the keys sentence brings its own.
    return QCoreApplication::translate("Form1", "Ставки на скачки, до четырёх игроков. Сначала регистрация. %1")
        .arg(keysSentence(window));
}

QString shortWindowDescription() {
    return QCoreApplication::translate("Form1", "Клавиши — F6.");
}
