// scene_scale.h: the one factor by which the whole scene is drawn, and where the scene lies in the window.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include "language.h"
#include "scene/control_table.h"
#include "twips.h"

class QWidget;

// The scene is the background picture and everything on it, laid out for 800 × 600 pixels.
constexpr QSize kSceneSize = rectFromTwips(scene::kScene).size();
// The window's client area in its normal state: the scene but for its last 6 columns.
constexpr QSize kNormalSize = rectFromTwips(scene::kNormalClientArea).size();

struct SceneScale {
    double factor = 1;
    QPoint origin;  // the scene's top-left corner in the window

    bool operator==(const SceneScale&) const = default;

    // A length or a place in twips, in the window's pixels, the origin left out.
    int pixels(int twips) const;
    // The scene's rectangle in the window: where the background is drawn.
    QRect sceneRect() const;
};

// The scene in a window of the given size, in logical pixels (on a dense screen the factor is that
// of its logical size): the window's own area, never the screen's, since a panel, a dock or the
// window manager may give it less. Where the window holds the normal client area (794 × 600; the
// picture's last 6 columns, toolbar band only, are seen only in a wider one) the scene is unscaled
// at the top left; where it does not, it is scaled down to the largest size that shows it whole;
// fitted to the screen, it takes the largest size that fits, larger or smaller. A scaled scene is
// centred in the window. `unscaled` is the factor of the scene that is not scaled to the window:
// 1, or the desktop's factor below 1.
SceneScale sceneScaleFor(QSize window, bool fitToScreen, double unscaled = 1);

// Places and sizes a control from its row at the scale, with its own font, if it has one, at the
// scaled size. A control of the window itself is moved by the scene's origin.
void placeControl(QWidget* control, const scene::ControlRow& row, const SceneScale& scale);

// The embedded picture at the scale, shown at its scaled logical size: from the double-size set
// when the scene's pixels are larger than the picture's, scaled smoothly to the size it is shown
// at, so that it is drawn pixel for pixel. Unscaled, it is the loaded picture itself. A picture with
// words is taken in `language`, as loadPicture takes it.
QPixmap scenePicture(const QString& name, double factor, qreal devicePixelRatio,
                     Language language = Language::Russian);

// A font of the platform's (a tooltip's) at the scaled size.
QFont scaledFont(const QFont& font, double factor);
