// screen_density.cpp: the rounding of the screen's density.
#include "screen_density.h"

#include <QGuiApplication>

void chooseScaleFactorRounding() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}
