// main.cpp: draw-pictures, which draws every picture of the game into a folder: the PNGs and the SVG icon.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"
#include "icon.h"
#include "sheets.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

// Turns the command line into picture files and an exit code. The fonts are checked first, then
// the listed pictures and the icon go into the folder, then the optional contact sheet and race
// scene are written. Each of these steps ends the run with 1 at its first failure, so files
// already written stay behind. A run that asks for no output shows the help and exits with 2.
int main(int argc, char *argv[])
{
    // The pictures are drawn off screen; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin in this constructor, so the variable has to be set before it; a
    // platform the user has chosen is kept.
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
    const QCommandLineOption languageOption(QStringLiteral("language"),
                                            QStringLiteral("the scene's toolbar in this language (e.g. en)"),
                                            QStringLiteral("code"));
    parser.addOption(sheetOption);
    parser.addOption(sceneOption);
    parser.addOption(languageOption);
    // Exits the process itself on --help, an unknown option or an option without its value.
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
        // Creates missing parent folders too, and succeeds when the folder is already there.
        if (!folder.mkpath(QStringLiteral(".")))
            return 1;
        int count = 0;
        for (const PictureList::File &file : PictureList::files) {
            const std::optional<Drawing> picture = drawingFor(file);
            if (!picture) {
                std::fprintf(stderr, "draw-pictures: the list names %s, which nothing here draws\n", file.file);
                return 1;
            }
            // The list gives the scale as well as the name, so one drawing can be rendered at
            // several densities.
            if (!save(render(*picture, file.scale), folder.filePath(QString::fromLatin1(file.file))))
                return 1;
            ++count;
        }
        QFile svg(folder.filePath(QString::fromLatin1(PictureList::scalableIcon)));
        // QFile buffers its writes, so the flush brings out an error such as a full disk before
        // success is reported.
        if (!svg.open(QIODevice::WriteOnly) || svg.write(scalableIcon()) < 0 || !svg.flush()) {
            std::fprintf(stderr, "draw-pictures: cannot write %s\n", qPrintable(svg.fileName()));
            return 1;
        }
        std::printf("draw-pictures: %d pictures and the scalable icon in %s\n", count,
                    qPrintable(folder.absolutePath()));
    }
    if (parser.isSet(sheetOption) && !save(contactSheet(), parser.value(sheetOption)))
        return 1;
    // Without --language the value is empty, which gives the Russian toolbar.
    if (parser.isSet(sceneOption) && !save(raceScene(1, parser.value(languageOption)), parser.value(sceneOption)))
        return 1;
    // showHelp ends the process, so the return below is reached only when something was asked for.
    if (folders.isEmpty() && !parser.isSet(sheetOption) && !parser.isSet(sceneOption))
        parser.showHelp(2);
    return 0;
}
