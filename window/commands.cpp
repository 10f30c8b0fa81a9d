// commands.cpp: the command table (hot spots, keys, handlers) and how a command is raised.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"

#include <QCoreApplication>

#include <array>

#include "form1.h"
#include "hot_spot.h"

namespace {

using enum HotSpotEvent;

// The keys leave alone what the panels give the keyboard: Enter, Escape, Tab, Space, the arrows
// and typing. Function keys and Ctrl with a letter no text box or list of the game uses.
// clang-format off
const std::array kCommands = {
    CommandRow{"information", "i_inf(0)", Click, Qt::Key_F1,
               QT_TRANSLATE_NOOP("Form1", "показывает правила игры, а если они показаны, убирает их"),
               &Form1::i_inf_Click, &Form1::toggleInformation},
    CommandRow{"registration", "reg_i(0)", MouseUp, Qt::Key_F2,
               QT_TRANSLATE_NOOP("Form1", "регистрирует игрока (до первого забега)"), &Form1::reg_i_MouseUp,
               &Form1::openRegistrationForKeyboard},
    CommandRow{"start", "Run1", Click, Qt::Key_F5,
               QT_TRANSLATE_NOOP("Form1", "начинает забег"), &Form1::Run1_Click},
    CommandRow{"stakes", "Stavka(0)", MouseUp, Qt::Key_F3,
               QT_TRANSLATE_NOOP("Form1", "открывает ставки (между забегами)"), &Form1::Stavka_MouseUp,
               &Form1::openStakesForKeyboard},
    CommandRow{"minimise", "Minimize(0)", Click, Qt::CTRL | Qt::Key_M,
               QT_TRANSLATE_NOOP("Form1", "сворачивает окно"), &Form1::Minimize_Click},
    CommandRow{"exit", "i_close(0)", MouseUp, Qt::CTRL | Qt::Key_Q,
               QT_TRANSLATE_NOOP("Form1", "завершает игру"), &Form1::i_close_MouseUp},
    CommandRow{"fitToScreen", nullptr, Click, Qt::Key_F11,
               QT_TRANSLATE_NOOP("Form1", "растягивает игру на весь экран и возвращает её размер"),
               &Form1::toggleFitToScreen},
};
// clang-format on

}  // namespace

std::span<const CommandRow> commandTable() { return kCommands; }

Command::Command(const CommandRow& row, Form1* window, HotSpot* hotSpot)
    : QAction(window), m_row(row), m_window(window), m_hotSpot(hotSpot) {
    setObjectName(QString::fromUtf8(row.name));
    setText(QCoreApplication::translate("Form1", row.description));
    setShortcut(QKeySequence(row.key));
    setShortcutContext(Qt::WindowShortcut);
    setAutoRepeat(false);
    window->addAction(this);
    connect(this, &QAction::triggered, this, [this] { run(m_row.keyHandler ? m_row.keyHandler : m_row.handler); });
    if (!hotSpot) return;
    hotSpot->setKeyBinding(shortcut());
    hotSpot->setAccessibleDescription(text());
    connect(this, &QAction::enabledChanged, hotSpot, &QWidget::setEnabled);
    const auto raise = [this] { run(m_row.handler); };
    if (row.event == Click) connect(hotSpot, &HotSpot::clicked, this, raise);
    else connect(hotSpot, &HotSpot::mouseUp, this, raise);
    connect(hotSpot, &HotSpot::pressedByAssistant, this, raise);
}

void Command::run(void (Form1::*handler)()) {
    if (isEnabled()) (m_window->*handler)();
}
