// caption_label.cpp: keeping a label's text to the whole lines that fit.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "caption_label.h"

#include <QEvent>

CaptionLabel::CaptionLabel(const QString& caption, Qt::Alignment horizontal, QWidget* parent)
    : QLabel(caption, parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    // QLabel centres its text vertically by default; the game's labels start at the top.
    setAlignment(horizontal | Qt::AlignTop);
    fitWholeLines();
}

void CaptionLabel::resizeEvent(QResizeEvent* event) {
    fitWholeLines();
    QLabel::resizeEvent(event);
}

void CaptionLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) fitWholeLines();
    QLabel::changeEvent(event);
}

void CaptionLabel::fitWholeLines() {
    const int lineHeight = fontMetrics().lineSpacing();
    // A label lower than one line still shows that line's top part, as a one-line label would.
    const int wholeLines = qMax(1, height() / lineHeight);
    const int spare = qMax(0, height() - wholeLines * lineHeight);
    if (contentsMargins().bottom() != spare) setContentsMargins(0, 0, 0, spare);
}
