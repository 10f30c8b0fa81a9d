// name_list.h: the stakes panel's drop-down of player names: typing into it never chooses a name.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

class NameList : public QComboBox {
    Q_OBJECT
public:
    // The list, its field and its open list are drawn in `style`, given them before any other style
    // polishes them (a style's polish leaves settings of its own behind, such as a field's text
    // margins); the list may take another one later.
    NameList(QStyle* style, QWidget* parent);

    // Appends an entry and leaves the text field and the chosen entry as they were (the first
    // entry of an empty editable combo would otherwise become current and fill the field).
    void appendName(const QString& name);
    // The field emptied and no entry chosen, so that the next arrow down picks the first name.
    void clearChoice();

protected:
    // A key of the window's commands typed while the drop-down is open closes it and runs the command.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // An entry chosen from the list with the mouse, the arrow keys or the wheel.
    void picked(int index);

private:
    // QComboBox also "activates" the entry equal to the typed text when editing finishes (Enter,
    // or the focus leaving the field). That is typing, not choosing: it is undone, not reported.
    bool m_editingFinishes = false;
    int m_indexBeforeEditing = -1;
    QString m_textBeforeEditing;
};
