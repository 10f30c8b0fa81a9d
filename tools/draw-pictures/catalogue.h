// catalogue.h: every picture of the game, its file name, size and how it is drawn.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <picture_list.h>

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QPainter;

// How one file of the picture list is drawn.
struct Drawing {
    QString name;        // the list's name of the picture: "background", "horse1_2"
    QString language;    // "" for the plain, Russian picture, else the language of its words
    QSize size;          // in logical pixels, the size of the 1x file
    bool transparent;    // the title and the icons keep an alpha channel; the rest are opaque
    // Draws at any scale: the painter is already scaled, coordinates are logical pixels.
    std::function<void(QPainter &)> draw;
    // Runner cells draw the horse on its own layer and lay it on the track grey afterwards.
    bool onTrackGround = false;
};

// The drawing of a listed file, by its picture's name and language; none when no code here draws
// that picture (a name the list has and this program does not know, or words not written yet).
std::optional<Drawing> drawingFor(const PictureList::File &file);

// The picture drawn at a density ratio: a QImage of size picture.size * scale.
QImage render(const Drawing &picture, int scale);

// A horse drawn on a transparent layer (premultiplied), laid on the track grey: empty pixels
// become exactly the ground, and no covered pixel is ever exactly the ground grey.
QImage layOnTrackGround(const QImage &layer);

// Fails with a message if the fonts the lettering needs are not installed; returns the message.
QString missingFonts();
