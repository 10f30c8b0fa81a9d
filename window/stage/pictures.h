// pictures.h: every picture of the game is loaded here, at the density of the screen it is shown on.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <limits>

#include "language.h"

// The embedded picture `name` ("background", "horse1_2"...) in `language`, at the density the
// picture list gives for the device pixel ratio (PictureList::scaleFor), with its ratio set so that it
// is shown at its logical size. The pictures with words (the background's toolbar, the title) have
// a file per language; Russian, the game's own language, is the plain file, and every language
// without a file of its own gets it too. Null when the picture is not embedded.
QPixmap loadPicture(const QString& name, qreal devicePixelRatio, Language language = Language::Russian);
// The same, decoded but not yet a pixmap, for a picture that is scaled before it is shown.
QImage loadPictureImage(const QString& name, qreal devicePixelRatio, Language language = Language::Russian);

// The picture's size in logical pixels as the picture list gives it; invalid for a name not listed.
QSize pictureSize(const QString& name);

// The window's horse icon in every embedded size up to `largestSide` pixels, each at both densities.
QIcon gameIcon(int largestSide = std::numeric_limits<int>::max());
// The largest icon a window system shows for a window itself (its task bar entry, a window list);
// the larger drawings are installed with the menu entry, where a desktop takes them from.
constexpr int kWindowIconLargestSide = 64;
