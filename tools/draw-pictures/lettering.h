// lettering.h: text as outlines, and the information panel's title and address pictures.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QString>

#include "scene/addresses.h"

class QPainter;

// The faces the pictures are lettered in, from Debian's fonts-lobster and fonts-comfortaa.
inline constexpr const char *scriptFamily = "Lobster Two";
inline constexpr const char *buttonFamily = "Comfortaa";

// The outline of `text` in a face; outlines carry no hinting, so they scale with the painter.
QPainterPath textOutline(const QString &family, bool bold, bool italic, const QString &text);

// `path` scaled to stand centred in `box`, as large as fits, but no taller than `maxHeight`.
QPainterPath fitInto(const QPainterPath &path, const QRectF &box, double maxHeight = 1e9);

void drawTitle(QPainter &painter, const QString &title); // 151 x 44, transparent ground
void drawWebAddress(QPainter &painter);                  // 336 x 35
void drawMailAddress(QPainter &painter);                 // 284 x 35

inline const QString webAddress = QString::fromLatin1(scene::kWebAddress);
inline const QString mailAddress = QString::fromLatin1(scene::kMailAddress);
