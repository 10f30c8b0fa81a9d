// caption_label.cpp: keeping a label's text to the whole lines that fit.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "caption_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include "game_fonts.h"

CaptionLabel::CaptionLabel(const QString& caption, Qt::Alignment horizontal, QWidget* parent)
    : QLabel(caption, parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    // QLabel centres its text vertically by default; the game's labels start at the top.
    setAlignment(horizontal | Qt::AlignTop);
}

// Measuring loads the font, so a label is measured only once it is shown or painted with a text:
// the labels of the hidden panels, and the empty ones on the first frame, cost it nothing.
void CaptionLabel::setCaption(const QString& text) {
    QLabel::setText(text);
    if (isVisible()) fitWholeLines();
}

void CaptionLabel::showEvent(QShowEvent* event) {
    fitWholeLines();
    QLabel::showEvent(event);
}

void CaptionLabel::setSceneFont(int pixels, bool bold, double factor, LayoutLength lineWidth) {
    if (pixels == m_pixels && bold == m_bold && factor == m_factor && lineWidth == m_lineWidth) return;
    m_pixels = pixels;
    m_lineWidth = lineWidth;
    m_bold = bold;
    m_factor = factor;
    m_fontRatio = 0;
    m_linesFitted = false;
    if (isVisible()) fitWholeLines();
    update();
}

const QFont& CaptionLabel::deviceFont() {
    const qreal ratio = devicePixelRatioF();
    if (m_fontRatio != ratio) {
        m_deviceFont = gameFont(m_pixels, m_bold, m_factor * ratio);
        m_fontRatio = ratio;
        m_linesFitted = false;
    }
    return m_deviceFont;
}

void CaptionLabel::paintEvent(QPaintEvent* event) {
    fitWholeLines();
    if (m_pixels == 0) QLabel::paintEvent(event);
    else paintInDevicePixels();
}

// As QLabel draws a plain word-wrapped text, but in device pixels, into a picture of the device's
// pixels that is then put on the label pixel for pixel (a painter scaled down by the ratio sets
// the text smaller than its font on Qt 6.4), and with the lines as far apart as at 96 dpi times
// the scale: a whole-pixel font's lines are a little farther apart or closer than that, and over
// the rules' twelve lines the last one would fall out of the panel.
void CaptionLabel::paintInDevicePixels() {
    const qreal ratio = devicePixelRatioF();
    const int lineWidth = m_lineWidth.inPixels(m_factor * ratio);
    const QSize device(qMin(lineWidth, qRound(width() * ratio)), qRound(height() * ratio));
    if (device.isEmpty() || text().isEmpty()) return;
    // A runner passing behind the panel repaints the label on every tick: the caption is set once.
    const QColor colour = palette().color(foregroundRole());
    const CaptionPicture::Key key{text(), device, ratio, colour, deviceFont(), contentsMargins().bottom()};
    if (!(m_picture.key == key)) m_picture = {key, setCaption(device, ratio, colour)};
    QPainter(this).drawImage(QPointF(), m_picture.image);
}

QImage CaptionLabel::setCaption(QSize device, qreal ratio, const QColor& colour) {
    QImage picture(device, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setPen(colour);
        QString lines = text();
        lines.replace(u'\n', QChar::LineSeparator);
        QTextLayout layout(lines, deviceFont(), &picture);
        QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        const qreal pitch = QFontMetricsF(gameFont(m_pixels, m_bold)).height() * m_factor * ratio;
        layout.beginLayout();
        for (int i = 0;; ++i) {
            QTextLine line = layout.createLine();
            if (!line.isValid()) break;
            line.setLineWidth(device.width());
            line.setPosition(QPointF(0, i * pitch));
            // Whole lines only, but always the first, as fitWholeLines leaves them.
            if (i > 0 && i * pitch + line.height() > device.height() - contentsMargins().bottom() * ratio + 0.5) break;
            line.draw(&painter, QPointF());
        }
        layout.endLayout();
    }
    picture.setDevicePixelRatio(ratio);
    return picture;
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
    // Measured in the pixels the caption is drawn in: the device's, with a scene font.
    const qreal ratio = m_pixels ? devicePixelRatioF() : 1;
    const QFontMetrics metrics = m_pixels ? QFontMetrics(deviceFont()) : fontMetrics();
    m_linesFitted = true;
    const int available = qRound(height() * ratio);
    // A label lower than one line still shows that line's top part, as a one-line label would.
    int wholeLines = 1;
    while (linesHeight(metrics, wholeLines + 1) <= available) ++wholeLines;
    const int spare = qMax(0, int((available - linesHeight(metrics, wholeLines)) / ratio));
    if (contentsMargins().bottom() != spare) setContentsMargins(0, 0, 0, spare);
}
