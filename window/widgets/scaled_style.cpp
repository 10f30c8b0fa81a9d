// scaled_style.cpp: the style's sizes at 96 dpi and the scene's factor, and its drawing scaled.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scaled_style.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <QtMath>

namespace {

// A paint device of 96 dpi, for font metrics that the style reads its DPI from.
const QImage& at96Dpi() {
    static const QImage image = [] {
        QImage device(1, 1, QImage::Format_RGB32);
        device.setDotsPerMeterX(3780);  // 96.01 dpi, which Qt rounds to 96
        device.setDotsPerMeterY(3780);
        return device;
    }();
    return image;
}

QFontMetrics metricsAt96Dpi(const QWidget* widget) {
    return QFontMetrics(widget ? widget->font() : QApplication::font(), &at96Dpi());
}

// While it lives, the option (the style's own, handed in as const) has its font metrics at 96 dpi
// and, when asked, its rectangle in the unscaled scene's pixels; both are given back at the end.
class UnscaledOption {
public:
    UnscaledOption(const QStyleOption* option, const QWidget* widget, double factor = 1)
        : m_option(const_cast<QStyleOption*>(option)), m_metrics(option->fontMetrics), m_rect(option->rect) {
        m_option->fontMetrics = metricsAt96Dpi(widget);
        if (factor != 1) m_option->rect = unscaled(option->rect, factor);
    }
    ~UnscaledOption() {
        m_option->fontMetrics = m_metrics;
        m_option->rect = m_rect;
    }
    UnscaledOption(const UnscaledOption&) = delete;
    UnscaledOption& operator=(const UnscaledOption&) = delete;

    static QRect unscaled(const QRect& rect, double factor) {
        return QRectF(rect.x() / factor, rect.y() / factor, rect.width() / factor, rect.height() / factor).toRect();
    }

private:
    QStyleOption* m_option;
    QFontMetrics m_metrics;
    QRect m_rect;
};

QRect scaledRect(const QRect& rect, double factor) {
    const int left = qRound(rect.x() * factor);
    const int top = qRound(rect.y() * factor);
    return QRect(left, top, qRound((rect.x() + rect.width()) * factor) - left,
                 qRound((rect.y() + rect.height()) * factor) - top);
}

// The parts drawn at the style's fixed sizes, which the painter scales; the text of a button or
// an option is not among them, since its font is already at the scene's size.
bool drawnScaled(QStyle::PrimitiveElement element) {
    switch (element) {
    case QStyle::PE_IndicatorRadioButton:
    case QStyle::PE_PanelButtonCommand:
    case QStyle::PE_PanelButtonBevel:
    case QStyle::PE_FrameButtonBevel:
    case QStyle::PE_FrameDefaultButton:
    case QStyle::PE_FrameFocusRect:
    case QStyle::PE_IndicatorArrowDown: return true;
    default: return false;
    }
}

// The sizes that make up the scene's controls; the others (drag distances, delays) are not sizes
// of anything shown.
bool scaledMetric(QStyle::PixelMetric metric) {
    switch (metric) {
    case QStyle::PM_ExclusiveIndicatorWidth:
    case QStyle::PM_ExclusiveIndicatorHeight:
    case QStyle::PM_RadioButtonLabelSpacing:
    case QStyle::PM_ComboBoxFrameWidth:
    case QStyle::PM_DefaultFrameWidth:
    case QStyle::PM_ButtonMargin:
    case QStyle::PM_ButtonDefaultIndicator:
    case QStyle::PM_ButtonShiftHorizontal:
    case QStyle::PM_ButtonShiftVertical:
    case QStyle::PM_FocusFrameHMargin:
    case QStyle::PM_FocusFrameVMargin: return true;
    default: return false;
    }
}

}  // namespace

QStyle* sceneStyle() {
    return QStyleFactory::create(QStringLiteral("Fusion"));
}

ScaledStyle::ScaledStyle(double factor, QObject* parent) : QProxyStyle(sceneStyle()), m_factor(factor) {
    setParent(parent);
}

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    if (!scaledMetric(metric)) return QProxyStyle::pixelMetric(metric, option, widget);
    QStyleOption own;
    if (!option) {
        if (widget) own.initFrom(widget);
        option = &own;
    }
    const UnscaledOption at96(option, widget);
    const int unscaled = QProxyStyle::pixelMetric(metric, option, widget);
    return unscaled == 0 ? 0 : qMax(1, qRound(unscaled * factorNow()));
}

template <typename Draw>
void ScaledStyle::drawUnscaled(const QStyleOption* option, QPainter* painter, const QWidget* widget, Draw draw) const {
    if (m_drawingUnscaled) {
        draw();
        return;
    }
    const UnscaledOption unscaled(option, widget, m_factor);
    painter->save();
    painter->scale(m_factor, m_factor);
    m_drawingUnscaled = true;
    draw();
    m_drawingUnscaled = false;
    painter->restore();
}

void ScaledStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
    if (!drawnScaled(element)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    drawUnscaled(option, painter, widget, [&] { QProxyStyle::drawPrimitive(element, option, painter, widget); });
}

void ScaledStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                     const QWidget* widget) const {
    if (control != CC_ComboBox) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The whole list's frame, button and arrow; its text is the field's, which the list holds.
    drawUnscaled(option, painter, widget, [&] { QProxyStyle::drawComplexControl(control, option, painter, widget); });
}

QRect ScaledStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                  const QWidget* widget) const {
    if (control != CC_ComboBox || m_drawingUnscaled) return QProxyStyle::subControlRect(control, option, part, widget);
    const UnscaledOption unscaled(option, widget, m_factor);
    return scaledRect(QProxyStyle::subControlRect(control, option, part, widget), m_factor);
}
