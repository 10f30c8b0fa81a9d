// scaled_style.h: the platform's style with the marks of the option buttons at the scene's factor.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The style draws an option button's round mark at a fixed size; on a scaled scene it is drawn at
// the scaled size, with the scaled gap to its text, like the text beside it.
class ScaledStyle : public QProxyStyle {
    Q_OBJECT
public:
    ScaledStyle(double factor, QObject* parent);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    double m_factor;
};
