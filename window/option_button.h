// option_button.h: an OptionButton control: a round mark with its caption, chosen by a click anywhere on it.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRadioButton>

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(const QString& caption, QWidget* parent);

protected:
    // The whole control rectangle takes the click, not only the mark and the caption's text.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    // An arrow key chooses the option it moves to, even when none was chosen yet (Qt's radio
    // buttons only move the focus then, so a horse "chosen" by arrows would stake nothing).
    void keyPressEvent(QKeyEvent* event) override;
};
