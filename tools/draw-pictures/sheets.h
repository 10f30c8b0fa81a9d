// sheets.h: pictures for a person to review: the contact sheet and the race scene.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

// Every runner cell at 4x zoom, a row per horse, then the icon sizes and the panel pictures.
QImage contactSheet();

// The background with the four runners at the start and a few cells further down the track,
// as the window shows them, at `scale` 1 or 2, with the toolbar in `language` ("" for Russian).
QImage raceScene(int scale, const QString &language = QString());
