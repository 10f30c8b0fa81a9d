// run_game.cpp: the command line, the application, the window, and the event loop.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_game.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <optional>

#include "command_line.h"
#include "desktop_factors.h"
#include "embedded_fonts.h"
#include "form1.h"
#include "language.h"
#include "locale_notice.h"
#include "restart.h"
#include "screen_density.h"
#include "session_bus.h"

int runGame(int argc, char* argv[]) {
    // Read before the application exists: --help and --version need no display.
    const QStringList arguments = commandLineArguments(argc, argv);
    const CommandLineOutcome command = parseCommandLine(arguments);
    if (command.exitStatus) {
        printCommandLineMessage(command);
        return *command.exitStatus;
    }

    chooseScaleFactorRounding();
    QStringList corrections;
    const DesktopFactors desktopFactors = DesktopFactors::takeFromEnvironment(&corrections);
    for (const QString& line : corrections)
        std::fprintf(stderr, "%s: %s\n", qPrintable(programName(arguments)), qPrintable(line));
    avoidLaunchingASessionBus();
    // The guard passes the messages it held on through the filter, so the filter is made first
    // and ends last.
    std::optional<LocaleSwitchNoticeFilter> localeNoticeFilter(std::in_place);
    std::optional<DisplayFailureGuard> displayGuard(std::in_place, arguments);
    const Restart restart(argc, argv);
    QApplication app(argc, argv);
    displayGuard.reset();
    localeNoticeFilter.reset();
    // A density from the X resources is known only now, and Qt keeps no way to change a screen's
    // once read. Beyond the bound the game starts again, in this process, with QT_FONT_DPI at the
    // bound, which Qt reads in place of Xft.dpi; the second start, with it set, checks no more.
    // (Reading the resources before the application would cost every start a connection of its
    // own to the X server; this costs a start only where the density is beyond the bound.)
    if (const std::optional<QString> line = desktopFactors.platformDpiCorrection(QGuiApplication::primaryScreen())) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(programName(arguments)), qPrintable(*line));
        qputenv("QT_FONT_DPI", QByteArray::number(DesktopFactors::kLargestFontDpi));
        restart.now();
    }
    QCoreApplication::setApplicationName(QStringLiteral("ippodrom"));
    QGuiApplication::setDesktopFileName(QStringLiteral(IPPODROM_APP_ID));
    registerGameFonts();
    const Language language = systemLanguage();
    Translations translations;
    translations.use(language);

    Form1 form(std::nullopt, language, nullptr, command.options.fit);
    form.setDesktopFactors(desktopFactors);
    // A moment after the end, so that a screen reader can still read the game's last sentence; the
    // rules ignore every event by then.
    QObject::connect(&form, &Form1::programEnded, &app, [] { QTimer::singleShot(600, [] { QCoreApplication::exit(0); }); });
    form.showGame();
    return app.exec();
}
