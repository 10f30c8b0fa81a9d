// catalogue.cpp: every picture of the game, its file name, size and how it is drawn.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"

#include "background.h"
#include "icon.h"
#include "lettering.h"
#include "palette.h"
#include "runner.h"

#include <QFontInfo>
#include <QPainter>

// Where the layer is empty the cell is exactly the ground; where the horse covers a pixel at all,
// the result is never exactly that grey (a faint edge or a grey blend is moved by one step), so
// the ground colour marks the ground alone and no part of the horse can be mistaken for track.
QImage layOnTrackGround(const QImage &layer)
{
    QImage cell(layer.size(), QImage::Format_RGB32);
    const int ground = qRed(Palette::trackGrey);
    for (int y = 0; y < layer.height(); ++y) {
        const auto *src = reinterpret_cast<const QRgb *>(layer.constScanLine(y));
        auto *dst = reinterpret_cast<QRgb *>(cell.scanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            const QRgb s = src[x];
            const int a = qAlpha(s);
            if (a == 0) {
                dst[x] = Palette::trackGrey;
                continue;
            }
            // Premultiplied source over the opaque grey, rounded to nearest.
            const auto over = [&](int c) { return c + (ground * (255 - a) + 127) / 255; };
            int r = over(qRed(s)), g = over(qGreen(s)), b = over(qBlue(s));
            if (r == ground && g == ground && b == ground) {
                r += 1;
                b -= 1;
            }
            dst[x] = qRgb(std::min(r, 255), std::min(g, 255), std::min(b, 255));
        }
    }
    return cell;
}

namespace {

Picture cellPicture(int horse, int element)
{
    // Element 0 is the runner at the start and shows the standing cell, element 1.
    const int pose = element == 0 ? 1 : element;
    return Picture{QStringLiteral("horse%1_%2").arg(horse).arg(element), cellSize(horse, element),
                   false,
                   [horse, pose](QPainter &p) { drawHorse(p, pose, Palette::shirt(horse), horse); },
                   true};
}

} // namespace

QList<Picture> allPictures()
{
    QList<Picture> pictures;
    pictures.append({QStringLiteral("background"), QSize(800, 600), false, drawBackground});
    for (int horse = 1; horse <= 4; ++horse)
        for (int element = 0; element <= 5; ++element)
            pictures.append(cellPicture(horse, element));
    for (int side : {16, 32, 48, 64, 128, 256})
        pictures.append({QStringLiteral("icon_%1").arg(side), QSize(side, side), true,
                         [side](QPainter &p) { drawIcon(p, side); }});
    pictures.append({QStringLiteral("title"), QSize(151, 44), true, drawTitle});
    pictures.append({QStringLiteral("web"), QSize(336, 35), false, drawWebAddress});
    pictures.append({QStringLiteral("mail"), QSize(284, 35), false, drawMailAddress});
    return pictures;
}

QImage render(const Picture &picture, int scale)
{
    QImage image(picture.size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        picture.draw(painter);
    }
    if (picture.onTrackGround)
        return layOnTrackGround(image);
    return image.convertToFormat(picture.transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

QString fileName(const Picture &picture, int scale)
{
    return picture.name + (scale == 1 ? QStringLiteral(".png") : QStringLiteral("@%1x.png").arg(scale));
}

QString missingFonts()
{
    QStringList missing;
    for (const char *family : {scriptFamily, buttonFamily, "DejaVu Sans"}) {
        QFont font(QString::fromLatin1(family));
        font.setBold(true);
        if (QFontInfo(font).family() != QLatin1String(family))
            missing << QString::fromLatin1(family);
    }
    return missing.isEmpty() ? QString()
                             : QStringLiteral("missing fonts: ") + missing.join(QStringLiteral(", "));
}
