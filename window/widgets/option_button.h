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
    // An arrow key moves to the next or previous option of the group in number order, wrapping,
    // and chooses it, even when none was chosen yet.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The next (or previous) enabled option of the same group along the tab order, round the end.
    OptionButton* neighbour(bool forward) const;
};
