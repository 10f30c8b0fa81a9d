// catalogue.cpp: every picture of the game, its file name, size and how it is drawn.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"

#include "background.h"
#include "faces.h"
#include "icon.h"
#include "lettering.h"
#include "palette.h"
#include "runner.h"
#include "words.h"

#include <QPainter>
#include <QRegularExpression>

#include <algorithm>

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

// The parts of a picture's name (the horse and element of "horse1_2"), when the whole name
// matches `pattern`.
std::optional<QRegularExpressionMatch> nameMatch(const QString &name, const char *pattern)
{
    const QRegularExpression re(QStringLiteral("^%1$").arg(QString::fromLatin1(pattern)));
    QRegularExpressionMatch match = re.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    return match;
}

// How the list's picture `name` is drawn in `language`; empty when nothing here draws it.
std::function<void(QPainter &)> drawingOf(const QString &name, const QString &language, QSize size)
{
    if (name == QLatin1String("background") || name == QLatin1String("title")) {
        const std::optional<PictureWords> words = pictureWords(language);
        if (!words)
            return {};
        if (name == QLatin1String("title"))
            return [title = words->title](QPainter &p) { drawTitle(p, title); };
        return [words = *words](QPainter &p) { drawBackground(p, words); };
    }
    if (!language.isEmpty())
        return {}; // only the pictures with words have a file per language
    if (name == QLatin1String("web"))
        return drawWebAddress;
    if (name == QLatin1String("mail"))
        return drawMailAddress;
    if (const auto cell = nameMatch(name, "horse([1-4])_([0-5])")) {
        const int horse = cell->captured(1).toInt();
        // Element 0 is the runner at the start and shows the standing cell, element 1.
        const int pose = std::max(cell->captured(2).toInt(), 1);
        return [horse, pose](QPainter &p) { drawHorse(p, pose, Palette::shirt(horse), horse); };
    }
    if (nameMatch(name, "icon_[0-9]+") && size.width() == size.height())
        return [side = size.width()](QPainter &p) { drawIcon(p, side); };
    return {};
}

} // namespace

std::optional<Drawing> drawingFor(const PictureList::File &file)
{
    const QString name = QString::fromLatin1(file.picture);
    const QString language = QString::fromLatin1(file.language);
    const QSize size(file.width, file.height);
    auto draw = drawingOf(name, language, size);
    if (!draw)
        return std::nullopt;
    const bool transparent = name == QLatin1String("title") || name.startsWith(QLatin1String("icon_"));
    const bool onTrackGround = name.startsWith(QLatin1String("horse"));
    return Drawing{name, language, size, transparent, std::move(draw), onTrackGround};
}

QImage render(const Drawing &picture, int scale)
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

QString missingFonts()
{
    const QString missing = missingFaces();
    return missing.isEmpty() ? QString() : QStringLiteral("missing fonts: ") + missing;
}
