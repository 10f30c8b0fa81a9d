// line_edit_accessible.cpp: the text box's text, caret and selection as assistive tools ask for them.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_edit_accessible.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>

LineEditAccessible::LineEditAccessible(QLineEdit* lineEdit) : QAccessibleWidget(lineEdit, QAccessible::EditableText) {}

QLineEdit* LineEditAccessible::lineEdit() const {
    return static_cast<QLineEdit*>(widget());
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State LineEditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !lineEdit()->isReadOnly();
    state.readOnly = lineEdit()->isReadOnly();
    state.selectableText = true;
    state.passwordEdit = lineEdit()->echoMode() != QLineEdit::Normal;
    return state;
}

QString LineEditAccessible::text(QAccessible::Text which) const {
    if (which == QAccessible::Value)
        return lineEdit()->echoMode() == QLineEdit::Normal ? lineEdit()->text() : QString();
    return QAccessibleWidget::text(which);
}

void LineEditAccessible::setText(QAccessible::Text which, const QString& text) {
    if (which == QAccessible::Value) lineEdit()->setText(text);
    else QAccessibleWidget::setText(which, text);
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !lineEdit()->hasSelectedText()) return;
    *startOffset = lineEdit()->selectionStart();
    *endOffset = lineEdit()->selectionEnd();
}

int LineEditAccessible::selectionCount() const {
    return lineEdit()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) lineEdit()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) lineEdit()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const {
    return lineEdit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position) {
    lineEdit()->setCursorPosition(position);
}

QString LineEditAccessible::text(int startOffset, int endOffset) const {
    if (startOffset > endOffset) return {};
    return text(QAccessible::Value).mid(startOffset, endOffset - startOffset);
}

int LineEditAccessible::characterCount() const {
    return int(text(QAccessible::Value).size());
}

// Measured from the caret, whose place the box tells: the boxes are short and rarely scroll.
QRect LineEditAccessible::characterRect(int offset) const {
    const QString shown = lineEdit()->displayText();
    if (offset < 0 || offset >= shown.size()) return {};
    const QFontMetrics metrics = lineEdit()->fontMetrics();
    const QRect caret = lineEdit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int left = caret.x() + metrics.horizontalAdvance(shown.left(offset)) -
                     metrics.horizontalAdvance(shown.left(lineEdit()->cursorPosition()));
    const QRect local(left, caret.y(), metrics.horizontalAdvance(shown.at(offset)), caret.height());
    return QRect(lineEdit()->mapToGlobal(local.topLeft()), local.size());
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const {
    return lineEdit()->cursorPositionAt(lineEdit()->mapFromGlobal(point));
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex) {
    lineEdit()->setCursorPosition(endIndex);
    lineEdit()->setCursorPosition(startIndex);
}

// One run, no attributes of its own, over the whole text.
QString LineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    const int count = characterCount();
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = count;
    return {};
}

// As typing would: through the box's validator and its undo history.
void LineEditAccessible::deleteText(int startOffset, int endOffset) {
    if (startOffset >= endOffset) return;  // an empty selection would delete the character after it
    lineEdit()->setSelection(startOffset, endOffset - startOffset);
    lineEdit()->del();
}

void LineEditAccessible::insertText(int offset, const QString& text) {
    lineEdit()->setCursorPosition(offset);
    lineEdit()->insert(text);
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    lineEdit()->setSelection(startOffset, endOffset - startOffset);
    lineEdit()->insert(text);
}

// A combo box's text field has no name of its own: a screen reader reads an empty field's name as
// the list's value, which said the list's label twice as the list took the focus. The field is
// labelled by the list's label instead, and "where am I" on it still starts with the label.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>> LineEditAccessible::relations(QAccessible::Relation match) const {
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> list = QAccessibleWidget::relations(match);
    auto* names = qobject_cast<QComboBox*>(lineEdit()->parentWidget());
    if (!(match & QAccessible::Label) || !names) return list;
    if (QAccessibleInterface* listFace = QAccessible::queryAccessibleInterface(names))
        list += listFace->relations(QAccessible::Label);
    return list;
}
