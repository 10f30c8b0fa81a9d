// catalogue.h: every picture of the game, its file name, size and how it is drawn.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

struct Picture {
    QString name;        // file name without ".png"; the @2x file adds "@2x"
    QSize size;          // in logical pixels, the size of the 1x file
    bool transparent;    // the title and the icons keep an alpha channel; the rest are opaque
    // Draws at any scale: the painter is already scaled, coordinates are logical pixels.
    std::function<void(QPainter &)> draw;
    // Runner cells draw the horse on its own layer and lay it on the track grey afterwards.
    bool onTrackGround = false;
};

// Every picture, in a fixed order.
QList<Picture> allPictures();

// The picture drawn at 1x or 2x: a QImage of size picture.size * scale.
QImage render(const Picture &picture, int scale);

// File name of a picture at a scale: "horse1_1.png", "horse1_1@2x.png".
QString fileName(const Picture &picture, int scale);

// A horse drawn on a transparent layer (premultiplied), laid on the track grey: empty pixels
// become exactly the ground, and no covered pixel is ever exactly the ground grey.
QImage layOnTrackGround(const QImage &layer);

// Fails with a message if the fonts the lettering needs are not installed; returns the message.
QString missingFonts();
