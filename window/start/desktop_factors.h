// desktop_factors.h: scale factors below 1 that the desktop asks for, taken over by the scene.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>

class QScreen;

// Qt paints a widget at no fewer than one device pixel a pixel: with QT_SCALE_FACTOR or
// QT_SCREEN_SCALE_FACTORS below 1 the controls' places shrink while what they paint does not, and
// the scene falls apart. So a factor below 1 is raised to 1 in the variable, before Qt reads it,
// and the scene is drawn that much smaller instead: the same scene at the size that was asked for.
class DesktopFactors {
public:
    // Takes the factors below 1 out of the variables; call before the application exists.
    static DesktopFactors takeFromEnvironment();

    // The factor taken over for the scene on this screen: 1 where none was below 1.
    double on(const QScreen* screen) const;

private:
    double m_everyScreen = 1;         // from QT_SCALE_FACTOR
    QList<double> m_byIndex;          // from QT_SCREEN_SCALE_FACTORS, screen by screen
    QHash<QString, double> m_byName;  // from QT_SCREEN_SCALE_FACTORS, "name=factor"
};
