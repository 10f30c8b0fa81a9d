// unpacked_picture.h: a picture's pixels as the build unpacks them from its PNG file, loaded with a copy.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <cstring>

namespace UnpackedPicture {

// Three 32-bit numbers in the machine's order, then the image's rows, four bytes a pixel: opaque
// pictures as QImage::Format_RGB32 and the others premultiplied, the formats a pixmap keeps, so
// that neither loading nor showing converts a pixel.
struct Header {
    uint32_t width;
    uint32_t height;
    uint32_t format;  // a QImage::Format
};

inline QByteArray pack(const QImage& decoded) {
    const QImage image = decoded.convertToFormat(decoded.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                            : QImage::Format_RGB32);
    const Header header{uint32_t(image.width()), uint32_t(image.height()), uint32_t(image.format())};
    QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), qsizetype(image.width()) * 4);
    return bytes;
}

// Null for data that is not a whole unpacked picture.
inline QImage unpack(const uchar* data, qint64 size) {
    Header header{};
    if (size < qint64(sizeof header)) return QImage();
    std::memcpy(&header, data, sizeof header);
    if (header.format != QImage::Format_RGB32 && header.format != QImage::Format_ARGB32_Premultiplied) return QImage();
    if (size != qint64(sizeof header) + qint64(header.width) * header.height * 4) return QImage();
    QImage image(int(header.width), int(header.height), QImage::Format(header.format));
    if (image.isNull() || image.bytesPerLine() != qsizetype(header.width) * 4) return QImage();
    std::memcpy(image.bits(), data + sizeof header, size_t(size) - sizeof header);
    return image;
}

}  // namespace UnpackedPicture
