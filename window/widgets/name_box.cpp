// name_box.cpp: turning whatever reaches the name box into one line.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "name_box.h"

namespace {

bool isLineBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar(0x0085) || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

// What one character of the text becomes: a blank, nothing, or itself.
QString cleaned(const QString& text, qsizetype from, qsizetype to) {
    QString out;
    out.reserve(to - from);
    for (qsizetype i = from; i < to; ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') continue;  // CR LF is one break
        if (isLineBreak(c) || c == u'\t') out += u' ';
        else if (c.category() != QChar::Other_Control) out += c;
    }
    return out;
}

}  // namespace

QString oneLineName(const QString& text) { return cleaned(text, 0, text.size()); }

QValidator::State NameValidator::validate(QString& input, int& pos) const {
    const QString before = cleaned(input, 0, qBound(0, pos, int(input.size())));
    const QString whole = oneLineName(input);
    if (whole != input) {
        // A CR LF split by the cursor counts on the cursor's side: keep pos inside the text.
        pos = qMin(int(before.size()), int(whole.size()));
        input = whole;
    }
    return Acceptable;
}
