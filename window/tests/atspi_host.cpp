// atspi_host.cpp: the game for a screen-reader test: the real window, seeded, with races stepped
// quickly, so the test hears a whole race in a moment instead of half a minute.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QTimer>

#include "embedded_fonts.h"
#include "form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    registerGameFonts();
    Form1 form(7);
    QObject::connect(&form, &Form1::programEnded, &app, [] { QCoreApplication::exit(0); });
    // Ticks as the race timer gives them, only many times faster, while the race runs.
    const QTimer* raceTimer = &form.timer1();
    QTimer fast;
    QObject::connect(&fast, &QTimer::timeout, &form, [&] {
        if (raceTimer->isActive()) form.Timer1_Timer();
    });
    fast.start(5);
    form.showGame();
    return app.exec();
}
