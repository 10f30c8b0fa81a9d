// scene_scale.cpp: the scene's factor and place, and the controls, pictures and fonts at that factor.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene_scale.h"

#include <QImage>
#include <QWidget>
#include <QtMath>

#include <algorithm>

#include "caption_label.h"
#include "game_fonts.h"
#include "panel.h"
#include "pictures.h"

int SceneScale::pixels(int twips) const {
    return pixelsFromTwips(twips, factor);
}

QRect SceneScale::sceneRect() const {
    return QRect(origin, QSize(pixels(scene::kScene.width), pixels(scene::kScene.height)));
}

SceneScale sceneScaleFor(QSize window, bool fitToScreen, double unscaled) {
    const double fits =
        std::min(double(window.width()) / kSceneSize.width(), double(window.height()) / kSceneSize.height());
    SceneScale scale;
    // A window without an area (not laid out yet) leaves the scene as it is laid out.
    if (!(fits > 0)) return scale;
    const bool holdsUnscaled =
        window.width() >= kNormalSize.width() * unscaled && window.height() >= kNormalSize.height() * unscaled;
    scale.factor = fitToScreen ? fits : holdsUnscaled ? unscaled : std::min(unscaled, fits);
    if (scale.factor == 1 && !fitToScreen) return scale;
    const QSize scene = scale.sceneRect().size();
    scale.origin = QPoint(std::max(0, (window.width() - scene.width()) / 2),
                          std::max(0, (window.height() - scene.height()) / 2));
    return scale;
}

void placeControl(QWidget* control, const scene::ControlRow& row, const SceneScale& scale) {
    using scene::TextFont;
    QRect place = rectFromTwips(row.place, scale.factor);
    // A picture control is as large as its picture shown at the scale, as scenePicture shows it.
    if (row.kind == scene::ControlKind::Image) {
        const QSize natural = pictureSize(QString::fromUtf8(row.picture));
        place.setSize(QSize(qRound(natural.width() * scale.factor), qRound(natural.height() * scale.factor)));
    }
    if (!row.container) place.translate(scale.origin);
    control->setGeometry(place);
    if (row.font == TextFont::Rules) control->setFont(gameFont(kRulesFontPixels, false, scale.factor));
    if (row.font == TextFont::Winner) control->setFont(gameFont(kWinnerFontPixels, true, scale.factor));
    // The captions and the panels' borders are drawn in device pixels, the same on every device.
    if (auto* label = qobject_cast<CaptionLabel*>(control)) {
        const int pixels = row.font == TextFont::Rules    ? kRulesFontPixels
                           : row.font == TextFont::Winner ? kWinnerFontPixels
                                                          : kDefaultFontPixels;
        label->setSceneFont(pixels, row.font == TextFont::Winner, scale.factor, twipsLength(row.place.width));
    }
    if (auto* panel = qobject_cast<Panel*>(control)) panel->setSceneFactor(scale.factor);
}

QPixmap scenePicture(const QString& name, double factor, qreal devicePixelRatio, Language language) {
    QImage image = loadPictureImage(name, factor * devicePixelRatio, language);
    if (factor == 1 || image.isNull()) return QPixmap::fromImage(std::move(image));
    // A scene of a whole number of device pixels a pixel (0.5 at a ratio of 2) shows each pixel
    // of the picture as that many device pixels, placed as they are at that device size.
    const qreal devicePixels = factor * devicePixelRatio / image.devicePixelRatio();
    if (devicePixels == qRound(devicePixels)) {
        if (devicePixels != 1) image = image.scaled(image.size() * qRound(devicePixels));
        image.setDevicePixelRatio(devicePixelRatio);
        return QPixmap::fromImage(std::move(image));
    }
    const QSizeF natural = image.deviceIndependentSize();
    const QSize shown(qRound(natural.width() * factor), qRound(natural.height() * factor));
    // Whole device pixels a pixel, as the unscaled pictures have; a fractional ratio is drawn from
    // the next whole one, as they are.
    const int ratio = qCeil(devicePixelRatio);
    const QSize device = shown * ratio;
    // A whole multiple is each pixel repeated, exactly; any other size is smoothed. Either keeps
    // a flat area (the track, the runners' ground) its exact colour up to its edges.
    const bool wholeMultiple = device.width() % image.width() == 0 &&
                               device.width() / image.width() * image.height() == device.height();
    // The decoded picture is dropped as soon as it is scaled, and the scaled one becomes the pixmap
    // without a copy: on a large screen each is tens of megabytes.
    image = image.scaled(device, Qt::IgnoreAspectRatio,
                         wholeMultiple ? Qt::FastTransformation : Qt::SmoothTransformation);
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(std::move(image));
}

QFont scaledFont(const QFont& font, double factor) {
    QFont scaled = font;
    if (font.pixelSize() > 0) scaled.setPixelSize(qMax(1, qRound(font.pixelSize() * factor)));
    else scaled.setPointSizeF(font.pointSizeF() * factor);
    return scaled;
}
