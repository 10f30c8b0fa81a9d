// committed.cpp: the committed picture files of assets/, as the tests read them.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "committed.h"

#include <gtest/gtest.h>

// Turns a picture's name, language and ratio into pixels: fileOf picks the matching entry of the
// picture list, committedPath puts its file name under the folder compiled in as
// IPPODROM_ASSETS_DIR, and committed loads it.
QString assetsFolder()
{
    return QStringLiteral(IPPODROM_ASSETS_DIR);
}

QString committedPath(const QString &file)
{
    return assetsFolder() + QLatin1Char('/') + file;
}

QImage committed(const QString &file)
{
    // One pixel format here and in embedded lets the tests compare images with ==; a null image
    // stays null through the conversion.
    return QImage(committedPath(file)).convertToFormat(QImage::Format_ARGB32);
}

QImage embedded(const QString &file)
{
    return QImage(QStringLiteral(":/pictures/") + file).convertToFormat(QImage::Format_ARGB32);
}

QList<PictureList::File> filesOf(const QString &picture)
{
    QList<PictureList::File> files;
    for (const PictureList::File &file : PictureList::files)
        if (picture == QLatin1String(file.picture))
            files.append(file);
    return files;
}

PictureList::File fileOf(const QString &picture, const QString &language, int scale)
{
    for (const PictureList::File &file : filesOf(picture))
        if (language == QLatin1String(file.language) && file.scale == scale)
            return file;
    ADD_FAILURE() << "the picture list has no " << qPrintable(picture) << " in \"" << qPrintable(language)
                  << "\" at " << scale << "x";
    // ADD_FAILURE records the failure but does not leave the function, so an entry must still be
    // returned and the calling test runs on.
    return PictureList::File{"", "", scale, 0, 0, ""};
}

QImage committedPicture(const QString &picture, const QString &language, int scale)
{
    return committed(QString::fromLatin1(fileOf(picture, language, scale).file));
}
