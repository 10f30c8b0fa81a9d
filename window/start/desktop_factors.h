// desktop_factors.h: the desktop's scale factors as Qt reads them, bounded to what the scene can be
// drawn at, and those below 1 taken over by the scene.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QScreen;

// Qt paints a widget at no fewer than one device pixel a pixel: with QT_SCALE_FACTOR or
// QT_SCREEN_SCALE_FACTORS below 1 the controls' places shrink while what they paint does not, and
// the scene falls apart. So a factor below 1 is raised to 1 in the variable, before Qt reads it,
// and the scene is drawn that much smaller instead: the same scene at the size that was asked for.
//
// Qt applies whatever number it reads, 0, negative, nan or inf too, and then paints nothing and
// takes no key. Each variable is read as Qt reads it, and a factor it would apply that is no
// factor of a scene (not a finite number above 0) is replaced by 1, one under the scene's smallest
// readable size by that size, and one beyond the densest screens by theirs; QT_FONT_DPI likewise.
class DesktopFactors {
public:
    // The smallest factor the scene is drawn at (400 × 300 pixels, its 8-point text at 5.5 pixels),
    // and the largest a variable may ask for (the densest screens' ratio; QT_FONT_DPI 384).
    static constexpr double kSmallest = 0.5;
    static constexpr double kLargest = 4;
    static constexpr int kLargestFontDpi = 384;

    // Bounds the variables and takes the factors below 1 out of them; call before the application
    // exists. `corrections` gets one line for each variable changed: its name, what it said and
    // what is used instead.
    static DesktopFactors takeFromEnvironment(QStringList* corrections = nullptr);

    // The factor taken over for the scene on this screen: 1 where none was below 1.
    double on(const QScreen* screen) const;

    // Xft.dpi, the X server's resource, reaches Qt only as the application is made, too late to be
    // bounded in the environment like QT_FONT_DPI; Qt applies any whole number above 0 (at 10000
    // a 1024 × 768 screen is 10 × 7 pixels and the panels stay empty). Call once the application
    // exists: where the screen's density comes from the platform alone (QT_FONT_DPI above 0 and
    // QT_SCREEN_SCALE_FACTORS take it over) and is beyond kLargestFontDpi, gives the line that
    // says so. QT_FONT_DPI set to that bound then overrides it in a new start.
    std::optional<QString> platformDpiCorrection(const QScreen* screen) const;

    bool operator==(const DesktopFactors&) const = default;

private:
    // QT_SCREEN_SCALE_FACTORS read as this Qt reads it: the variable to write back, whether a
    // factor was changed, and the entries as they are now applied.
    struct ScreenFactors {
        QString written;
        bool changed = false;
        QString used;
    };
    static ScreenFactors takeScreenFactors(const QString& value, DesktopFactors& taken);

    double m_everyScreen = 1;         // from QT_SCALE_FACTOR
    double m_qtScaleFactor = 1;       // QT_SCALE_FACTOR as Qt applies it, once bounded
    QList<double> m_byIndex;          // from QT_SCREEN_SCALE_FACTORS, screen by screen
    QHash<QString, double> m_byName;  // from QT_SCREEN_SCALE_FACTORS, "name=factor"
};
