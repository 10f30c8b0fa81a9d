// desktop_factors.cpp: reading and raising the desktop's scale factors below 1.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_factors.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

namespace {

// A factor as Qt reads it; below 1 it is given back and 1 written in its place.
double takeBelowOne(QString& factor) {
    bool ok = false;
    const double value = factor.trimmed().toDouble(&ok);
    if (!ok || !(value > 0) || value >= 1) return 1;
    factor = QStringLiteral("1");
    return value;
}

}  // namespace

DesktopFactors DesktopFactors::takeFromEnvironment() {
    DesktopFactors taken;
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        QString factor = qEnvironmentVariable("QT_SCALE_FACTOR");
        taken.m_everyScreen = takeBelowOne(factor);
        qputenv("QT_SCALE_FACTOR", factor.toLocal8Bit());
    }
    if (qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS")) {
        // "1.5;0.75" screen by screen, or "HDMI-1=0.75;DP-1=1", as Qt reads it.
        QStringList entries = qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS").split(u';');
        for (QString& entry : entries) {
            const qsizetype equals = entry.indexOf(u'=');
            if (equals < 0) {
                taken.m_byIndex.append(takeBelowOne(entry));
                continue;
            }
            QString factor = entry.mid(equals + 1);
            taken.m_byName.insert(entry.left(equals), takeBelowOne(factor));
            entry = entry.left(equals + 1) + factor;
        }
        qputenv("QT_SCREEN_SCALE_FACTORS", entries.join(u';').toLocal8Bit());
    }
    return taken;
}

double DesktopFactors::on(const QScreen* screen) const {
    double screenFactor = 1;
    if (screen) {
        const qsizetype index = QGuiApplication::screens().indexOf(const_cast<QScreen*>(screen));
        if (m_byName.contains(screen->name())) screenFactor = m_byName.value(screen->name());
        else if (index >= 0 && index < m_byIndex.size()) screenFactor = m_byIndex.at(index);
    }
    return m_everyScreen * screenFactor;
}
