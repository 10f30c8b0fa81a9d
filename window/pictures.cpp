// pictures.cpp: loading the embedded pictures at the right density.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"

#include <QFile>

namespace {
QString picturePath(const QString& name, bool doubleDensity) {
    return QStringLiteral(":/pictures/") + name + (doubleDensity ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
}
}  // namespace

QPixmap loadPicture(const QString& name, qreal devicePixelRatio) {
    if (devicePixelRatio > 1) {
        const QString path = picturePath(name, true);
        if (QFile::exists(path)) {
            QPixmap pixmap(path);
            // Shown at its logical size: half its pixels in each direction.
            pixmap.setDevicePixelRatio(2);
            return pixmap;
        }
    }
    return QPixmap(picturePath(name, false));
}

QIcon gameIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString name = QStringLiteral("icon_%1").arg(size);
        if (QFile::exists(picturePath(name, false))) icon.addFile(picturePath(name, false), QSize(size, size));
    }
    return icon;
}
