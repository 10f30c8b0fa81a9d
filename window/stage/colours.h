// colours.h: the scene's named colours as the window paints them.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

#include "scene/control_table.h"

// An invalid colour for Colour::Default: the control keeps its style's.
QColor colourValue(scene::Colour colour);
