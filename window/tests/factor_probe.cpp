// factor_probe.cpp: a bare Qt application that says the device pixel ratio Qt gives its first
// screen under the scale variables it was started with, rounded as the game rounds it.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGuiApplication>
#include <QScreen>

#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QGuiApplication app(argc, argv);
    std::printf("%.17g\n", app.primaryScreen()->devicePixelRatio());
    return 0;
}
