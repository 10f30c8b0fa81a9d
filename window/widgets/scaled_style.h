// scaled_style.h: the scene's own style drawing its buttons, list and option marks at the scene's
// factor, whatever the desktop's style and font DPI.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The scene's standard controls are drawn by Qt's Fusion style, the one of the desktop the scene was
// made on, whatever style the desktop asks for (-style, QT_STYLE_OVERRIDE, a platform theme): some
// draw with colours of their own, a dark style's drop-down arrow vanishes on the light list. Owned
// by whoever takes it.
QStyle* sceneStyle();

// The style gives its marks, frames and arrow buttons fixed sizes, some of them grown with the
// desktop's font DPI (so that at 120 dpi the option marks are larger, and at 144 dpi, where the
// logical DPI is 72, they shrink to dots). Here they are the style's sizes at 96 dpi times the
// scene's factor: its sizes are measured with the DPI pinned to 96, and what it draws is drawn at
// those sizes with the painter scaled by the factor.
class ScaledStyle : public QProxyStyle {
    Q_OBJECT
public:
    ScaledStyle(double factor, QObject* parent);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget = nullptr) const override;

private:
    // Draws with the painter scaled and the option at the unscaled size; meanwhile the style's own
    // questions (a metric, a part's rectangle) are answered unscaled too.
    template <typename Draw>
    void drawUnscaled(const QStyleOption* option, QPainter* painter, const QWidget* widget, Draw draw) const;
    double factorNow() const { return m_drawingUnscaled ? 1 : m_factor; }

    double m_factor;
    mutable bool m_drawingUnscaled = false;
};
