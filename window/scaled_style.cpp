// scaled_style.cpp: the scaled sizes of an option button's mark.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scaled_style.h"

#include <QtMath>

ScaledStyle::ScaledStyle(double factor, QObject* parent) : m_factor(factor) {
    setParent(parent);
}

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    const int unscaled = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_RadioButtonLabelSpacing: return qMax(1, qRound(unscaled * m_factor));
    default: return unscaled;
    }
}
