// embedded_fonts.cpp: registering the embedded faces.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "embedded_fonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QString>

namespace {

// Registered from the program's own copy of the face, embedded uncompressed: read through a file
// it would first be copied whole into memory.
void registerFace(const QString& path) {
    const QResource face(path);
    if (face.isValid() && face.compressionAlgorithm() == QResource::NoCompression)
        QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char*>(face.data()), face.size()));
    else
        QFontDatabase::addApplicationFont(path);
}

}  // namespace

void registerGameFonts() {
    registerFace(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
    registerFace(QStringLiteral(":/fonts/LiberationSans-Bold.ttf"));
}
