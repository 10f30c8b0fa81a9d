// sheets.cpp: pictures for a person to review: the contact sheet and the race scene.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheets.h"

#include "catalogue.h"
#include "palette.h"

#include <QHash>
#include <QPainter>

#include <algorithm>

namespace {

// Every listed picture in one language at one density ratio, by its name. The pictures without
// words come in the plain language only, and so fill in for every language.
QHash<QString, QImage> renderAll(int scale, const QString &language = QString())
{
    QHash<QString, QImage> images;
    for (const PictureList::File &file : PictureList::files) {
        if (file.scale != scale)
            continue;
        const std::optional<Drawing> picture = drawingFor(file);
        if (!picture || (picture->language != language && !picture->language.isEmpty()))
            continue;
        if (picture->language == language || !images.contains(picture->name))
            images.insert(picture->name, render(*picture, scale));
    }
    return images;
}

} // namespace

QImage contactSheet()
{
    const QHash<QString, QImage> images = renderAll(1);
    constexpr int zoom = 4, gap = 16, caption = 18;
    const int width = 6 * (85 * zoom + gap) + gap;
    const int height = 4 * (71 * zoom + caption + gap) + (256 + caption + gap) + 4 * (44 * 2 + gap) + 2 * gap;
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(236, 236, 232));
    QPainter p(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    p.setFont(font);
    p.setPen(QColor(40, 40, 40));

    int y = gap;
    for (int horse = 1; horse <= 4; ++horse) {
        int x = gap;
        for (int element = 0; element <= 5; ++element) {
            const QImage &cell = images.value(QStringLiteral("horse%1_%2").arg(horse).arg(element));
            p.drawText(x, y + 13, QStringLiteral("horse%1_%2  %3 x %4").arg(horse).arg(element)
                                      .arg(cell.width()).arg(cell.height()));
            p.drawImage(QRect(x, y + caption, cell.width() * zoom, cell.height() * zoom), cell);
            x += 85 * zoom + gap;
        }
        y += 71 * zoom + caption + gap;
    }

    // The icons on a checkerboard, so that their transparent ground shows.
    int x = gap;
    for (int side : PictureList::iconSizes) {
        const QImage &icon = images.value(QStringLiteral("icon_%1").arg(side));
        p.drawText(x, y + 13, QStringLiteral("icon_%1").arg(side));
        for (int cy = 0; cy < side; cy += 8)
            for (int cx = 0; cx < side; cx += 8)
                p.fillRect(x + cx, y + caption + cy, 8, 8,
                           ((cx + cy) / 8) % 2 ? QColor(200, 200, 200) : QColor(255, 255, 255));
        p.drawImage(x, y + caption, icon);
        x += std::max(side, 56) + gap; // room for the caption beside the small ones
    }
    y += 256 + caption + gap;

    // The panel pictures at 2x zoom, the titles on the panel's blue as the game shows them.
    const QImage englishTitle = renderAll(1, QStringLiteral("en")).value(QStringLiteral("title"));
    const std::pair<const char *, QImage> panelPictures[] = {
        {"title", images.value(QStringLiteral("title"))},
        {"title (en)", englishTitle},
        {"web", images.value(QStringLiteral("web"))},
        {"mail", images.value(QStringLiteral("mail"))},
    };
    for (const auto &[name, picture] : panelPictures) {
        const QRect place(gap, y, picture.width() * 2, picture.height() * 2);
        p.fillRect(place.adjusted(-8, -8, 8, 8), Palette::panelBlue());
        p.drawImage(place, picture);
        p.drawText(place.right() + 20, y + 20, QString::fromLatin1(name));
        y += 44 * 2 + gap;
    }
    return sheet;
}

QImage raceScene(int scale, const QString &language)
{
    const QHash<QString, QImage> images = renderAll(scale, language);
    QImage scene = images.value(QStringLiteral("background")).convertToFormat(QImage::Format_RGB32);
    QPainter p(&scene);
    // Each runner at the start of its lane, as the scene places it.
    for (int horse = 1; horse <= game::kHorses; ++horse) {
        const int top = scene::laneTop(horse) / scene::kTwipsPerPixel * scale;
        const int start = game::kStartPos / scene::kTwipsPerPixel * scale;
        p.drawImage(start, top, images.value(QStringLiteral("horse%1_0").arg(horse)));
        // Further down the lane, the five cells one after another, as a tick shows them.
        for (int element = 1; element <= game::kCells; ++element) {
            const int left = (150 + element * 110 + horse * 12) * scale;
            p.drawImage(left, top, images.value(QStringLiteral("horse%1_%2").arg(horse).arg(element)));
        }
    }
    return scene;
}
