// name_list.cpp: telling a choice from the list apart from typed text.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "name_list.h"

#include <QAbstractItemView>
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>

NameList::NameList(QStyle* style, QWidget* parent) : QComboBox(parent) {
    // Before the list makes its open list's parts, which follow its style's hints (a desktop style
    // can make it a menu of taller entries).
    setStyle(style);
    auto* field = new QLineEdit(this);
    field->setStyle(style);
    // Slots run in the order they were connected: this one before the combo's own handler of
    // editingFinished, the one after setLineEdit below after it.
    connect(field, &QLineEdit::editingFinished, this, [this, field] {
        m_editingFinishes = true;
        m_indexBeforeEditing = currentIndex();
        m_textBeforeEditing = field->text();
    });
    // setLineEdit makes the list editable with this field; setEditable(true) would first make a
    // field of its own (and lay out its text) only for this one to replace it.
    setLineEdit(field);
    connect(field, &QLineEdit::editingFinished, this, [this] {
        m_editingFinishes = false;
        if (currentIndex() == m_indexBeforeEditing) return;
        setCurrentIndex(m_indexBeforeEditing);
        setEditText(m_textBeforeEditing);
    });
    // Typed text never becomes an entry, and no inline completion turns typing into a name.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setDuplicatesEnabled(true);
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (!m_editingFinishes) emit picked(index);
    });
    view()->setStyle(style);
    view()->parentWidget()->setStyle(style);  // the open list's frame
    view()->installEventFilter(this);
}

void NameList::clearChoice() {
    setCurrentIndex(-1);
    setEditText(QString());
}

// The drop-down is a window of its own that takes the keyboard, so the main window's command keys
// would wait for it to close.
bool NameList::eventFilter(QObject* watched, QEvent* event) {
    if (watched != view() || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence typed(key->keyCombination());
    for (QAction* command : window()->actions()) {
        if (command->shortcut() != typed || !command->isEnabled()) continue;
        hidePopup();
        command->trigger();
        return true;
    }
    return false;
}

void NameList::appendName(const QString& name) {
    const int index = currentIndex();
    const QString text = currentText();
    addItem(name);
    if (currentIndex() != index) setCurrentIndex(index);
    setEditText(text);
}
