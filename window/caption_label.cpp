// caption_label.cpp: keeping a label's text to the whole lines that fit.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "caption_label.h"

#include <QEvent>
#include <QFontMetrics>

CaptionLabel::CaptionLabel(const QString& caption, Qt::Alignment horizontal, QWidget* parent)
    : QLabel(caption, parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    // QLabel centres its text vertically by default; the game's labels start at the top.
    setAlignment(horizontal | Qt::AlignTop);
}

// Measuring loads the font, so a label is measured only once it is shown or painted with a text:
// the labels of the hidden panels, and the empty ones on the first frame, cost it nothing.
void CaptionLabel::setText(const QString& text) {
    QLabel::setText(text);
    if (isVisible()) fitWholeLines();
}

void CaptionLabel::showEvent(QShowEvent* event) {
    fitWholeLines();
    QLabel::showEvent(event);
}

void CaptionLabel::paintEvent(QPaintEvent* event) {
    fitWholeLines();
    QLabel::paintEvent(event);
}

void CaptionLabel::resizeEvent(QResizeEvent* event) {
    m_linesFitted = false;
    if (isVisible()) fitWholeLines();
    QLabel::resizeEvent(event);
}

void CaptionLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        m_linesFitted = false;
        if (isVisible()) fitWholeLines();
    }
    QLabel::changeEvent(event);
}

namespace {

// The height that a number of lines take as the label lays them out. The font's line spacing has a
// fraction (12.64 pixels for the window's 11 pixel font) that the whole-pixel lineSpacing() drops,
// and over two lines that would cut off the lowest row of the second line's descenders.
int linesHeight(const QFontMetrics& metrics, int lines) {
    return metrics.boundingRect(QRect(0, 0, 1000, 100000), Qt::AlignLeft, QStringLiteral("x\n").repeated(lines - 1) + u'x')
        .height();
}

}  // namespace

void CaptionLabel::fitWholeLines() {
    // The margin depends on the height and the font alone; without a text there is nothing to fit.
    if (m_linesFitted || text().isEmpty()) return;
    m_linesFitted = true;
    const QFontMetrics metrics = fontMetrics();
    // A label lower than one line still shows that line's top part, as a one-line label would.
    int wholeLines = 1;
    while (linesHeight(metrics, wholeLines + 1) <= height()) ++wholeLines;
    const int spare = qMax(0, height() - linesHeight(metrics, wholeLines));
    if (contentsMargins().bottom() != spare) setContentsMargins(0, 0, 0, spare);
}
