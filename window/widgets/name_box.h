// name_box.h: the registration panel's name box: one line of text, without line breaks or control characters.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QValidator>

// A name is shown on one row of the credits panel and of the name list, so what is pasted or typed
// into the box becomes one line: a line break (CR LF as one) or a tab becomes one blank, and any
// other control character is dropped. The registered name is then exactly what the box shows.
QString oneLineName(const QString& text);

class NameValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    // Every text is acceptable once made one line; the cursor keeps its place in what is left.
    State validate(QString& input, int& pos) const override;
};
