// committed.h: the committed picture files of assets/, as the tests read them.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <picture_list.h>

#include <QImage>
#include <QList>
#include <QString>

// The source tree's assets/ folder.
QString assetsFolder();

// assets/<file> in the source tree, for a file name of the picture list ("title_en@2x.png").
QString committedPath(const QString &file);

// That file as ARGB32 (a null image if it cannot be read).
QImage committed(const QString &file);

// The same picture from the program's embedded resources, ":/pictures/<file>".
QImage embedded(const QString &file);

// The listed files of one picture ("background"), in every language and at every ratio.
QList<PictureList::File> filesOf(const QString &picture);

// The listed file of a picture in a language ("" the plain one) at a ratio; fails the test when
// the list has none.
PictureList::File fileOf(const QString &picture, const QString &language, int scale);

// The committed file of a picture in a language at a ratio, as ARGB32.
QImage committedPicture(const QString &picture, const QString &language, int scale);
