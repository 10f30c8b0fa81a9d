// screen_density.cpp: the rounding of the screen's density.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_density.h"

#include <QGuiApplication>

void chooseScaleFactorRounding() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}
