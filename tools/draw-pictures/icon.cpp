// icon.cpp: the window's icon, the horse with a rider in a red shirt on a transparent ground.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "icon.h"

#include "palette.h"
#include "runner.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

namespace {

constexpr int iconPose = 3; // full stretch: the gallop at a glance

// Where the horse's pixels lie in its cell coordinates, measured once on a large drawing.
QRectF horseBounds()
{
    constexpr int zoom = 4;
    QImage probe(100 * zoom, 80 * zoom, QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    {
        QPainter p(&probe);
        p.scale(zoom, zoom);
        p.translate(10, 8);
        drawHorse(p, iconPose, Palette::shirt(4), 0);
    }
    QRect box;
    for (int y = 0; y < probe.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(probe.constScanLine(y));
        for (int x = 0; x < probe.width(); ++x)
            if (qAlpha(line[x]) != 0)
                box |= QRect(x, y, 1, 1);
    }
    return QRectF(box.x() / double(zoom) - 10, box.y() / double(zoom) - 8, box.width() / double(zoom),
                  box.height() / double(zoom));
}

// Qt 6.4 writes two blanks before the svg element's version attribute and Qt 6.8 one: the start
// tag gets single blanks between its attributes, so the file is the same whichever Qt draws it.
QByteArray withSingleBlanks(QByteArray svg)
{
    const qsizetype start = svg.indexOf("<svg ");
    const qsizetype end = svg.indexOf('>', start);
    if (start < 0 || end < 0)
        return svg;
    QByteArray tag = svg.mid(start, end - start);
    while (tag.contains("  "))
        tag.replace("  ", " ");
    return svg.replace(start, end - start, tag);
}

} // namespace

void drawIcon(QPainter &p, int side)
{
    // The horse fills the width of the square less a small margin and stands in its middle, so
    // the corners stay transparent.
    static const QRectF bounds = horseBounds();
    const double margin = side / 32.0 * 0.5;
    const double scale = (side - 2 * margin) / bounds.width();
    p.save();
    p.translate(side / 2.0, side / 2.0);
    p.scale(scale, scale);
    p.translate(-bounds.center());
    drawHorse(p, iconPose, Palette::shirt(4), 0);
    p.restore();
}

QByteArray scalableIcon()
{
    QBuffer svg;
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(QSize(scalableIconSide, scalableIconSide));
    generator.setViewBox(QRect(0, 0, scalableIconSide, scalableIconSide));
    generator.setTitle(QStringLiteral("Ippodrom"));
    generator.setDescription(QStringLiteral("A light-brown horse at full gallop with its rider in a red shirt"));
    {
        QPainter painter(&generator);
        painter.setRenderHint(QPainter::Antialiasing);
        drawIcon(painter, scalableIconSide);
    }
    return withSingleBlanks(svg.data());
}
