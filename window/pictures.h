// pictures.h: every picture of the game is loaded here, at the density of the screen it is shown on.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The embedded picture ":/pictures/<name>.png", or its "@2x" file when the device pixel ratio is
// above 1 (QPixmap does not pick that file by itself). Null when the picture is not embedded.
QPixmap loadPicture(const QString& name, qreal devicePixelRatio);

// The window's horse icon in every embedded size.
QIcon gameIcon();
