// caption_label.h: a Label control: fixed size, wraps at blanks, shows only the lines that fit whole.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>

#include "layout_length.h"

class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    CaptionLabel(const QString& caption, Qt::Alignment horizontal, QWidget* parent);

    // QLabel's setText, and the label's lines fitted at once when it is shown (painting fits them
    // too, so a text set through QLabel shows whole lines as well).
    void setCaption(const QString& text);

    // The game's text size (pixels at 96 dpi) and the scene's factor. The caption is then set in
    // whole device pixels at the factor times the device pixel ratio, so that it breaks into the
    // same lines, as tall, as the scene at 96 dpi on a screen of the same device size, whatever the
    // ratio: a font in logical pixels has a whole number of them, a ratio of 2 an even number of
    // device pixels. The lines are as wide as the label's width in the layout at that scale, which the
    // label's whole logical pixels can exceed. Until it is given, the label draws as a QLabel does.
    void setSceneFont(int pixels, bool bold, double factor, LayoutLength lineWidth);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The font the caption is drawn with, in device pixels, for the ratio it is shown at now.
    const QFont& deviceFont();
    // The caption drawn with the scene font, from the picture of it set last while nothing changed.
    void paintInDevicePixels();
    QImage setCaption(QSize device, qreal ratio, const QColor& colour);

    // The lines below the label's lower edge are not shown, not even in part: the bottom margin
    // leaves room for whole lines only, and QLabel clips its text to what is left.
    void fitWholeLines();
    bool m_linesFitted = false;  // the margin is that of the present size and font

    int m_pixels = 0;  // 0: no scene font
    bool m_bold = false;
    double m_factor = 1;
    LayoutLength m_lineWidth;
    qreal m_fontRatio = 0;  // the ratio m_deviceFont is for
    QFont m_deviceFont;

    struct CaptionPicture {
        struct Key {
            QString text;
            QSize device;
            qreal ratio = 0;
            QColor colour;
            QFont font;
            int bottomMargin = 0;
            bool operator==(const Key&) const = default;
        } key;
        QImage image;
    } m_picture;
};
