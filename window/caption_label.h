// caption_label.h: a Label control: fixed size, wraps at blanks, shows only the lines that fit whole.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    CaptionLabel(const QString& caption, Qt::Alignment horizontal, QWidget* parent);

    // QLabel's, and the label's lines fitted at once when it is shown (painting fits them too).
    void setText(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The lines below the label's lower edge are not shown, not even in part: the bottom margin
    // leaves room for whole lines only, and QLabel clips its text to what is left.
    void fitWholeLines();
    bool m_linesFitted = false;  // the margin is that of the present size and font
};
