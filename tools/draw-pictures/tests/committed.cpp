// committed.cpp: the committed picture files of assets/, as the tests read them.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "committed.h"

namespace {

QString fileName(const QString &name, int scale)
{
    return name + (scale == 1 ? QStringLiteral(".png") : QStringLiteral("@2x.png"));
}

} // namespace

QString committedPath(const QString &name, int scale)
{
    return QStringLiteral(IPPODROM_ASSETS_DIR "/") + fileName(name, scale);
}

QImage committed(const QString &name, int scale)
{
    return QImage(committedPath(name, scale)).convertToFormat(QImage::Format_ARGB32);
}

QImage embedded(const QString &name, int scale)
{
    return QImage(QStringLiteral(":/pictures/") + fileName(name, scale))
        .convertToFormat(QImage::Format_ARGB32);
}
