// colours.h: the scene's colours as the window paints them, and its controls' whole palette.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

#include "scene/colours.h"

QColor qColor(scene::Rgb rgb);
// An invalid colour for Colour::Default: the control keeps its standard colour of that role.
QColor colourValue(scene::Colour colour);
// Every role of every group set, so that nothing of the desktop's palette shows through: the
// scene's standard controls, their fields, selection, pop-up list, marks and arrows.
QPalette scenePalette();
