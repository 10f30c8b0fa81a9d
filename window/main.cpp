// main.cpp: the game's executable: the application, the window, and the event loop.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCoreApplication>

#include "form1.h"
#include "game_fonts.h"
#include "language.h"
#include "screen_density.h"

int main(int argc, char* argv[]) {
    chooseScaleFactorRounding();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ippodrom"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Ippodrom"));
    registerGameFonts();
    Translations translations;
    translations.use(systemLanguage());

    Form1 form;
    QObject::connect(&form, &Form1::programEnded, &app, [] { QCoreApplication::exit(0); });
    form.showGame();
    return app.exec();
}
