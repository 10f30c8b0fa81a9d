// desktop_factors.cpp: reading, bounding and taking over the desktop's scale factors.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_factors.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// A factor as Qt reads it: a number with blanks around it allowed, nan and inf among them.
std::optional<double> readFactor(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok) return std::nullopt;
    return value;
}

// The factor the scene is drawn at in place of one Qt would apply.
double soundFactor(double factor) {
    if (!std::isfinite(factor) || factor <= 0) return 1;
    return std::clamp(factor, DesktopFactors::kSmallest, DesktopFactors::kLargest);
}

QString written(double factor) {
    return QString::number(factor, 'g', 12);
}

// A factor of the variable's, bounded; below 1 it is given back and 1 written in its place.
double takeBelowOne(QString& text, double factor) {
    const double sound = soundFactor(factor);
    if (sound < 1) {
        text = QStringLiteral("1");
        return sound;
    }
    if (sound != factor) text = written(sound);
    return 1;
}

QString correction(const char* variable, const QString& was, const QString& used) {
    return QStringLiteral("%1=%2 is beyond what the scene can be drawn at; the game uses %3")
        .arg(QLatin1String(variable), was, used);
}

}  // namespace

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// Qt 6.8 reads every entry by itself, "1.5;0.75" in the screens' order, "HDMI-1=2" by name, counts
// each factor above 0 in that order, named or not, and rounds a screen's factor as it rounds the
// platform's: to a whole number (the game asks for the nearest), never below 1. So none is below 1,
// and what it applies is a whole number, written back as such.
DesktopFactors::ScreenFactors DesktopFactors::takeScreenFactors(const QString& value, DesktopFactors&) {
    ScreenFactors read;
    QStringList entries = value.split(u';');
    QStringList used;
    for (QString& entry : entries) {
        const qsizetype equals = entry.lastIndexOf(u'=');
        const QString name = equals >= 0 ? entry.left(equals) : QString();
        const std::optional<double> factor = readFactor(equals >= 0 ? entry.mid(equals + 1) : entry);
        if (!factor || !(*factor > 0)) continue;
        // Past a whole number's range Qt's rounding gives no factor, and it keeps 1.
        const double applied = *factor < 2147483647.0 ? std::max(1.0, std::round(*factor)) : 1;
        const double sound = soundFactor(applied);
        read.changed = read.changed || sound != applied;
        entry = (equals >= 0 ? name + u'=' : QString()) + written(sound);
        used.append(entry);
    }
    read.written = entries.join(u';');
    read.used = used.join(u';');
    return read;
}
#else
// "1.5;0.75" screen by screen, or "HDMI-1=0.75;DP-1=1" by name. Qt 6.4 reads the list by name as
// soon as one entry has a name, and then passes over the others; it applies only factors above 0
// (inf among them) and counts only those in the list by screen.
DesktopFactors::ScreenFactors DesktopFactors::takeScreenFactors(const QString& value, DesktopFactors& taken) {
    ScreenFactors read;
    QStringList entries = value.split(u';');
    const bool byName = value.contains(u'=');
    QStringList used;  // the entries Qt applies, each at the factor used
    for (QString& entry : entries) {
        const qsizetype equals = entry.lastIndexOf(u'=');
        if (byName != (equals >= 0)) continue;
        QString factorText = byName ? entry.mid(equals + 1) : entry;
        const std::optional<double> factor = readFactor(factorText);
        if (!factor || !(*factor > 0)) continue;
        const QString name = byName ? entry.left(equals) : QString();
        used.append((byName ? name + u'=' : QString()) + written(soundFactor(*factor)));
        read.changed = read.changed || soundFactor(*factor) != *factor;
        const double below = takeBelowOne(factorText, *factor);
        if (byName) taken.m_byName.insert(name, below);
        else taken.m_byIndex.append(below);
        entry = byName ? name + u'=' + factorText : factorText;
    }
    read.written = entries.join(u';');
    read.used = used.join(u';');
    return read;
}
#endif

DesktopFactors DesktopFactors::takeFromEnvironment(QStringList* corrections) {
    DesktopFactors taken;
    const auto note = [corrections](const char* variable, const QString& was, const QString& used) {
        if (corrections) corrections->append(correction(variable, was, used));
    };

    // Qt applies any number here, even 0, nan or inf; anything else it ignores.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        const QString was = qEnvironmentVariable("QT_SCALE_FACTOR");
        if (const std::optional<double> factor = readFactor(was)) {
            if (soundFactor(*factor) != *factor) note("QT_SCALE_FACTOR", was, written(soundFactor(*factor)));
            QString text = was;
            taken.m_everyScreen = takeBelowOne(text, *factor);
            taken.m_qtScaleFactor = std::max(1.0, soundFactor(*factor));
            qputenv("QT_SCALE_FACTOR", text.toLocal8Bit());
        }
    }

    if (qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS")) {
        const QString was = qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS");
        const ScreenFactors read = takeScreenFactors(was, taken);
        qputenv("QT_SCREEN_SCALE_FACTORS", read.written.toLocal8Bit());
        if (read.changed) note("QT_SCREEN_SCALE_FACTORS", was, read.used);
    }

    // Read as Qt reads it, a whole number in any base; Qt applies it above 0.
    bool fontDpiSet = false;
    const int fontDpi = qEnvironmentVariableIntValue("QT_FONT_DPI", &fontDpiSet);
    if (fontDpiSet && fontDpi > kLargestFontDpi) {
        note("QT_FONT_DPI", qEnvironmentVariable("QT_FONT_DPI"), QString::number(kLargestFontDpi));
        qputenv("QT_FONT_DPI", QByteArray::number(kLargestFontDpi));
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
    // Both together no smaller than the scene's smallest.
    return std::max(kSmallest, m_everyScreen * screenFactor);
}

std::optional<QString> DesktopFactors::platformDpiCorrection(const QScreen* screen) const {
    // Only X has Xft.dpi; elsewhere the density comes from the compositor, in whole ratios.
    if (!screen || QGuiApplication::platformName() != QLatin1String("xcb") ||
        qEnvironmentVariableIntValue("QT_FONT_DPI") > 0 || !qEnvironmentVariableIsEmpty("QT_SCREEN_SCALE_FACTORS"))
        return std::nullopt;
    // Qt divides the platform's density into a whole ratio and a logical DPI near 96 and multiplies
    // the ratio by QT_SCALE_FACTOR: their product over that factor is the density it was given.
    const double dpi = screen->logicalDotsPerInch() * screen->devicePixelRatio() / m_qtScaleFactor;
    if (!(dpi > kLargestFontDpi)) return std::nullopt;
    return correction("Xft.dpi", QString::number(dpi, 'f', 0), QString::number(kLargestFontDpi));
}
