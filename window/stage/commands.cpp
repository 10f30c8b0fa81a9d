// commands.cpp: the command table (hot spots, keys, descriptions) and how a command is raised.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"

#include <QCoreApplication>

#include <array>

#include "hot_spot.h"
#include "scene/control_table.h"

namespace {

using enum CommandId;
using scene::Id;

// The keys leave alone what the panels give the keyboard: Enter, Escape, Tab, Space, the arrows
// and typing. Function keys and Ctrl with a letter no text box or list of the game uses.
// clang-format off
const std::array kCommands = {
    CommandRow{Information, "information", Id::i_inf_0, Qt::Key_F1,
               QT_TRANSLATE_NOOP("Form1", "показывает правила игры, а если они показаны, убирает их")},
    CommandRow{Registration, "registration", Id::reg_i_0, Qt::Key_F2,
               QT_TRANSLATE_NOOP("Form1", "регистрирует игрока (до первого забега)")},
    CommandRow{Start, "start", Id::Run1, Qt::Key_F5,
               QT_TRANSLATE_NOOP("Form1", "начинает забег")},
    CommandRow{Stakes, "stakes", Id::Stavka_0, Qt::Key_F3,
               QT_TRANSLATE_NOOP("Form1", "открывает ставки (между забегами)")},
    CommandRow{Minimise, "minimise", Id::Minimize_0, Qt::CTRL | Qt::Key_M,
               QT_TRANSLATE_NOOP("Form1", "сворачивает окно")},
    CommandRow{Exit, "exit", Id::i_close_0, Qt::CTRL | Qt::Key_Q,
               QT_TRANSLATE_NOOP("Form1", "завершает игру")},
    CommandRow{FitToScreen, "fitToScreen", std::nullopt, Qt::Key_F11,
               QT_TRANSLATE_NOOP("Form1", "растягивает игру на весь экран и возвращает её размер"),
               QT_TRANSLATE_NOOP("Form1", "Во весь экран")},
    // For a screen reader's user, at any moment: plain F4 and F6 are taken by no screen reader
    // (Orca's keys go with its own modifier or the keypad) and by no desktop (only with Alt or Ctrl).
    CommandRow{RaceNow, "raceNow", std::nullopt, Qt::Key_F4,
               QT_TRANSLATE_NOOP("Form1", "говорит, кто ведёт и порядок лошадей, между забегами итог последнего"),
               QT_TRANSLATE_NOOP("Form1", "Забег")},
    CommandRow{Keys, "keys", std::nullopt, Qt::Key_F6,
               QT_TRANSLATE_NOOP("Form1", "говорит клавиши игры"),
               QT_TRANSLATE_NOOP("Form1", "Клавиши")},
};
// clang-format on

}  // namespace

std::span<const CommandRow> commandTable() {
    return kCommands;
}

QString hotSpotName(scene::Id hotSpot) {
    return QCoreApplication::translate("Form1", scene::row(hotSpot).toolTip).trimmed();
}

Command::Command(const CommandRow& row, QWidget* window, HotSpot* hotSpot)
    : QAction(window), m_row(row), m_hotSpot(hotSpot) {
    setObjectName(QString::fromUtf8(row.name));
    setText(QCoreApplication::translate("Form1", row.description));
    setShortcut(QKeySequence(row.key));
    setShortcutContext(Qt::WindowShortcut);
    setAutoRepeat(false);
    window->addAction(this);
    connect(this, &QAction::triggered, this, [this] { raise(true); });
    if (!hotSpot) return;
    hotSpot->setKeyBinding(shortcut());
    hotSpot->setAccessibleDescription(text());
    connect(this, &QAction::enabledChanged, hotSpot, &QWidget::setEnabled);
    const auto byPointer = [this] { raise(false); };
    if (scene::row(*row.hotSpot).event == scene::Event::Click) connect(hotSpot, &HotSpot::clicked, this, byPointer);
    else connect(hotSpot, &HotSpot::mouseUp, this, byPointer);
    connect(hotSpot, &HotSpot::pressedByAssistant, this, byPointer);
}

void Command::raise(bool byKey) {
    if (isEnabled()) emit raised(m_row.id, byKey);
}
