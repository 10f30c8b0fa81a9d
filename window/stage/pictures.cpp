// pictures.cpp: loading the embedded pictures at the right density and in the right language.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"

#include <QResource>

#include <picture_list.h>
#include <unpacked_picture.h>

#include <array>

namespace {
QString resourcePath(const char* file) { return QStringLiteral(":/pictures/") + QLatin1String(file); }

// The file's pixels as the build unpacked them, where it did (every picture but the background),
// otherwise the file decoded.
QImage loadFile(const char* file) {
    QLatin1StringView name(file);
    name.chop(4);  // ".png"
    const QResource pixels(QStringLiteral(":/pixels/") + name);
    if (pixels.isValid() && pixels.compressionAlgorithm() == QResource::NoCompression)
        return UnpackedPicture::unpack(pixels.data(), pixels.size());
    return QImage(resourcePath(file));
}

// The listed file of a picture in exactly this language ("" the plain one) and at this ratio.
const PictureList::File* listedFile(const QString& name, const QString& language, int scale) {
    for (const PictureList::File& file : PictureList::files)
        if (file.scale == scale && name == QLatin1String(file.picture) && language == QLatin1String(file.language))
            return &file;
    return nullptr;
}
}  // namespace

QImage loadPictureImage(const QString& name, qreal devicePixelRatio, Language language) {
    // Russian is the plain file; any other language asks for its own first. The words matter more
    // than the density: a 1x picture in the player's language before a 2x one in another.
    const QString code = language == Language::Russian ? QString() : languageCode(language);
    const std::array<QString, 2> languages{code, QString()};
    const int wanted = PictureList::scaleFor(devicePixelRatio);
    for (const QString& candidate : languages)
        for (int scale : {wanted, 1}) {
            const PictureList::File* file = listedFile(name, candidate, scale);
            if (!file) continue;
            QImage image = loadFile(file->file);
            image.setDevicePixelRatio(file->scale);
            return image;
        }
    return QImage();
}

// Decoded as an image and converted in place: QPixmap's own loading would also keep a copy in
// the pixmap cache, a picture at a density the scene may no longer show.
QPixmap loadPicture(const QString& name, qreal devicePixelRatio, Language language) {
    return QPixmap::fromImage(loadPictureImage(name, devicePixelRatio, language));
}

QSize pictureSize(const QString& name) {
    const PictureList::File* file = listedFile(name, QString(), 1);
    return file ? QSize(file->width, file->height) : QSize();
}

// Every drawn size at both ratios, each pixmap with its own ratio. QIcon::addFile would add the
// @2x file it finds for the application's ratio under the 1x size, and then (on Qt 6.4 and 6.8
// alike, on a dense screen) hand out a larger drawing scaled down, or the 2x pixels for a 1x request.
QIcon gameIcon(int largestSide) {
    QIcon icon;
    for (int side : PictureList::iconSizes)
        if (side <= largestSide)
            for (int scale : PictureList::scales)
                if (const PictureList::File* file = listedFile(QStringLiteral("icon_%1").arg(side), QString(), scale)) {
                    QPixmap pixmap = QPixmap::fromImage(loadFile(file->file));
                    pixmap.setDevicePixelRatio(scale);
                    icon.addPixmap(pixmap);
                }
    return icon;
}
