// main.cpp: draw-pictures, which draws every picture of the game into a folder as PNG files.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"
#include "sheets.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // The pictures are drawn off screen; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the pictures of the game as PNG files."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("where the pictures go"));
    const QCommandLineOption sheetOption(QStringLiteral("contact-sheet"),
                                         QStringLiteral("also write a review sheet of all pictures"),
                                         QStringLiteral("file"));
    const QCommandLineOption sceneOption(QStringLiteral("scene"),
                                         QStringLiteral("also write the track with runners on it"),
                                         QStringLiteral("file"));
    parser.addOption(sheetOption);
    parser.addOption(sceneOption);
    parser.process(app);

    const QString fonts = missingFonts();
    if (!fonts.isEmpty()) {
        std::fprintf(stderr, "draw-pictures: %s\n", qPrintable(fonts));
        return 1;
    }

    const auto save = [](const QImage &image, const QString &path) {
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "draw-pictures: cannot write %s\n", qPrintable(path));
            return false;
        }
        return true;
    };

    const QStringList folders = parser.positionalArguments();
    if (!folders.isEmpty()) {
        const QDir folder(folders.first());
        if (!folder.mkpath(QStringLiteral(".")))
            return 1;
        int count = 0;
        for (const Picture &picture : allPictures())
            for (int scale : {1, 2}) {
                if (!save(render(picture, scale), folder.filePath(fileName(picture, scale))))
                    return 1;
                ++count;
            }
        std::printf("draw-pictures: %d pictures in %s\n", count, qPrintable(folder.absolutePath()));
    }
    if (parser.isSet(sheetOption) && !save(contactSheet(), parser.value(sheetOption)))
        return 1;
    if (parser.isSet(sceneOption) && !save(raceScene(1), parser.value(sceneOption)))
        return 1;
    if (folders.isEmpty() && !parser.isSet(sheetOption) && !parser.isSet(sceneOption))
        parser.showHelp(2);
    return 0;
}
