// background.cpp: the 800 x 600 picture behind the window: toolbar, grandstand, scoreboard, track.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "background.h"

#include "lettering.h"
#include "palette.h"
#include "words.h"

#include <QPainter>
#include <QPainterPath>

#include <cstdint>

namespace {

// The crowd is scattered by a fixed linear congruential sequence, so every drawing is the same.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : m_state(seed) {}
    int below(int n)
    {
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<int>((m_state >> 8) % static_cast<std::uint32_t>(n));
    }

private:
    std::uint32_t m_state;
};

const QColor clothes[] = {
    {210, 40, 40}, {240, 200, 40}, {40, 110, 210}, {245, 245, 245}, {40, 160, 80},
    {230, 120, 30}, {150, 60, 170}, {30, 30, 40}, {250, 150, 180}, {90, 200, 220},
    {120, 80, 50}, {200, 200, 90},
};
const QColor skins[] = {{242, 204, 170}, {226, 178, 140}, {190, 136, 100}, {150, 100, 70}};
const QColor hairs[] = {{40, 28, 20}, {90, 60, 30}, {200, 160, 80}, {20, 20, 20}, {150, 150, 150}};

template <typename T, std::size_t N>
const T &pick(Scatter &s, const T (&table)[N])
{
    return table[s.below(static_cast<int>(N))];
}

// A spectator sitting on a bench whose seat line is at y = seat.
void drawSpectator(QPainter &p, Scatter &s, double x, double seat)
{
    const QColor shirt = pick(s, clothes);
    const QColor face = pick(s, skins);
    const QColor hair = pick(s, hairs);
    const bool hat = s.below(5) == 0;
    p.setPen(QPen(QColor(40, 30, 30, 160), 0.6));
    p.setBrush(shirt);
    p.drawRoundedRect(QRectF(x - 3.6, seat - 8.5, 7.2, 8.5), 2.6, 2.6);
    p.setBrush(face);
    p.drawEllipse(QPointF(x, seat - 11.2), 2.6, 2.8);
    p.setPen(Qt::NoPen);
    p.setBrush(hat ? pick(s, clothes).darker(120) : hair);
    if (hat) {
        p.drawRect(QRectF(x - 3.4, seat - 13.4, 6.8, 1.2));
        p.drawRect(QRectF(x - 2.2, seat - 15.6, 4.4, 2.4));
    } else {
        p.drawChord(QRectF(x - 2.7, seat - 14.2, 5.4, 5.0), 0, 180 * 16);
    }
}

// A block of stand from x0 to x1: tiers of benches from the top row down to the wall.
void drawStand(QPainter &p, Scatter &s, double x0, double x1)
{
    const double top = 68, bottom = 165, rowHeight = 13.8;
    p.fillRect(QRectF(x0, top, x1 - x0, bottom - top), QColor(118, 112, 110));
    for (double y = top + rowHeight; y <= bottom + 0.1; y += rowHeight) {
        p.fillRect(QRectF(x0, y - 3.0, x1 - x0, 3.0), QColor(196, 192, 184));
        p.fillRect(QRectF(x0, y, x1 - x0, 1.0), QColor(88, 82, 80));
        for (double x = x0 + 4 + s.below(4); x < x1 - 3; x += 8.6 + s.below(3)) {
            if (s.below(9) == 0)
                continue; // an empty seat now and then
            drawSpectator(p, s, x, y - 3.0);
        }
    }
    // The roof over the stand, striped like an awning, on slim posts.
    p.fillRect(QRectF(x0, 56, x1 - x0, 12), QColor(176, 40, 36));
    for (double x = x0; x < x1; x += 16)
        p.fillRect(QRectF(x, 56, 8, 12), QColor(244, 238, 228));
    p.fillRect(QRectF(x0, 68, x1 - x0, 2.5), QColor(70, 40, 36, 150));
}

// A flight of stairs between the wall (bottom) and the top of the stand, drawn as treads.
void drawStairs(QPainter &p, QPointF topLeft, QPointF topRight, QPointF bottomLeft, QPointF bottomRight)
{
    QPainterPath flight;
    flight.moveTo(topLeft);
    flight.lineTo(topRight);
    flight.lineTo(bottomRight);
    flight.lineTo(bottomLeft);
    flight.closeSubpath();
    p.fillPath(flight, QColor(206, 202, 194));
    p.save();
    p.setClipPath(flight);
    for (double y = topLeft.y(); y < bottomLeft.y(); y += 5.0) {
        p.fillRect(QRectF(0, y + 3.6, Palette::sceneRect.width(), 1.4), QColor(150, 146, 140));
    }
    p.restore();
    p.setPen(QPen(QColor(90, 90, 96), 1.4));
    p.drawLine(topLeft, bottomLeft);
    p.drawLine(topRight, bottomRight);
}

void drawSky(QPainter &p)
{
    // From the toolbar down to the grass.
    const QRectF area(QPointF(0, Palette::toolbarRect.bottom() + 1),
                      QPointF(Palette::sceneRect.width(), Palette::upperGrassRect.top()));
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, QColor(72, 140, 224));
    sky.setColorAt(1, QColor(176, 214, 246));
    p.fillRect(area, sky);
    // Clouds: clusters of overlapping white puffs with a grey-blue underside.
    const struct { double x, y, w; } clouds[] = {
        {60, 47, 50}, {215, 50, 64}, {330, 60, 90}, {455, 48, 64}, {590, 47, 44}, {730, 46, 50},
        {262, 150, 44}, {540, 146, 40},
    };
    for (const auto &c : clouds) {
        QPainterPath cloud;
        cloud.setFillRule(Qt::WindingFill); // the puffs overlap; their union is the cloud
        cloud.addEllipse(QPointF(c.x, c.y), c.w * 0.30, c.w * 0.13);
        cloud.addEllipse(QPointF(c.x - c.w * 0.22, c.y + 2), c.w * 0.20, c.w * 0.10);
        cloud.addEllipse(QPointF(c.x + c.w * 0.24, c.y + 2), c.w * 0.22, c.w * 0.10);
        cloud.addEllipse(QPointF(c.x - c.w * 0.06, c.y - c.w * 0.08), c.w * 0.16, c.w * 0.13);
        cloud.addEllipse(QPointF(c.x + c.w * 0.10, c.y - c.w * 0.05), c.w * 0.14, c.w * 0.11);
        cloud = cloud.simplified();
        p.fillPath(cloud.translated(0, 1.5), QColor(170, 190, 220));
        p.fillPath(cloud, QColor(252, 252, 255));
    }
}

void drawScoreboard(QPainter &p)
{
    // Two legs behind the board, down to the wall.
    p.fillRect(QRectF(330, 150, 6, 16), QColor(60, 56, 60));
    p.fillRect(QRectF(474, 150, 6, 16), QColor(60, 56, 60));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(Palette::scoreboardRect, Palette::scoreboard());
    p.setRenderHint(QPainter::Antialiasing, true);
    // The two white lamps, each with a faint glow on the dark board.
    for (double x : {305.0, 506.0}) {
        QRadialGradient glow(QPointF(x, 120), 7);
        glow.setColorAt(0, QColor(255, 255, 255, 110));
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(x, 120), 7, 7);
        p.setBrush(QColor(255, 255, 250));
        p.setPen(QPen(QColor(200, 200, 210), 0.8));
        p.drawEllipse(QPointF(x, 120), 3.6, 3.6);
    }
}

void drawWallAndBins(QPainter &p, Scatter &s)
{
    // The wall stands on the grass.
    const int width = Palette::sceneRect.width(), foot = Palette::upperGrassRect.top();
    p.fillRect(QRectF(0, 165, width, foot - 165), QColor(150, 150, 154));
    p.fillRect(QRectF(0, 165, width, 4), QColor(186, 186, 190));
    p.fillRect(QRectF(0, 169, width, 1), QColor(110, 110, 116));
    for (double x = 20; x < width; x += 44)
        p.fillRect(QRectF(x, 170, 1, foot - 170), QColor(132, 132, 138));
    p.fillRect(QRectF(0, foot - 6, width, 6), QColor(124, 124, 130));

    for (double left : {126.0, 250.0, 534.0, 652.0}) {
        const QRectF bin(left + 1, 186, 25, 27);
        QLinearGradient metal(bin.topLeft(), bin.topRight());
        metal.setColorAt(0, QColor(110, 114, 120));
        metal.setColorAt(0.35, QColor(186, 190, 196));
        metal.setColorAt(1, QColor(96, 100, 106));
        p.setPen(QPen(QColor(70, 72, 78), 0.8));
        p.setBrush(metal);
        p.drawRoundedRect(bin, 2, 2);
        p.setPen(QPen(QColor(96, 100, 106), 0.8));
        for (double x = bin.left() + 6; x < bin.right() - 3; x += 6)
            p.drawLine(QPointF(x, bin.top() + 4), QPointF(x, bin.bottom() - 2));
        p.setPen(QPen(QColor(70, 72, 78), 0.8));
        p.setBrush(QColor(128, 132, 138));
        p.drawRoundedRect(QRectF(left, 183, 27, 4.5), 1.5, 1.5);
    }
    // A spectator sitting on the wall before each lower corner of the scoreboard.
    drawSpectator(p, s, 298, 169);
    drawSpectator(p, s, 512, 169);
}

// A button's label: lower-case letters of one x-height on every button, centred on that
// x-height so that the descenders of "р" and "д" hang below it; the "i" stands taller.
QPainterPath buttonLabel(const QString &text, const QRectF &button)
{
    const QString family = QString::fromLatin1(buttonFamily);
    const QPainterPath outline = textOutline(family, true, false, text);
    const QRectF xBox = textOutline(family, true, false, QStringLiteral("а")).boundingRect();
    const bool tall = text == QLatin1String("i");
    const QRectF bounds = outline.boundingRect();
    double scale = tall ? 21.0 / bounds.height() : 12.5 / xBox.height();
    scale = std::min(scale, (button.width() - 14) / bounds.width());
    const double middle = tall ? bounds.center().y() : xBox.center().y();
    QTransform fit;
    fit.translate(button.center().x(), button.center().y() - 0.5);
    fit.scale(scale, scale);
    fit.translate(-bounds.center().x(), -middle);
    return fit.map(outline);
}

void drawToolbar(QPainter &p, const PictureWords &words)
{
    // The labels by button; the minimise bar and the close cross carry no words.
    const std::array<QString, 6> labels{QStringLiteral("i"), words.registration, words.start,
                                        words.stakes, QString(), QString()};
    // The band, and its paler strip along the bottom, rows 35 to 39.
    const QRectF toolbar(Palette::toolbarRect);
    const QRectF strip(toolbar.left(), toolbar.bottom() - 5, toolbar.width(), 5);
    QLinearGradient band(toolbar.topLeft(), strip.topLeft());
    band.setColorAt(0, QColor(186, 220, 248));
    band.setColorAt(1, QColor(150, 196, 238));
    p.fillRect(QRectF(toolbar.topLeft(), strip.topRight()), band);
    p.fillRect(strip, QColor(222, 238, 252));

    // The buttons where the scene has them; the window's hot spots lie over them.
    for (std::size_t i = 0; i < scene::kToolbarButtons.size(); ++i) {
        const QRectF r(Palette::pixels(scene::kToolbarButtons[i]));
        QPainterPath shape;
        shape.addRoundedRect(r, 7, 7);
        QLinearGradient fill(r.topLeft(), r.bottomLeft());
        fill.setColorAt(0, QColor(110, 170, 250));
        fill.setColorAt(0.5, QColor(48, 104, 216));
        fill.setColorAt(1, QColor(16, 50, 150));
        p.fillPath(shape, fill);
        // A gloss over the upper half and a dark rim make it look pressed out of the band.
        QPainterPath gloss;
        gloss.addRoundedRect(r.adjusted(2.5, 1.5, -2.5, -r.height() / 2), 5, 5);
        QLinearGradient shine(r.topLeft(), QPointF(r.left(), r.center().y()));
        shine.setColorAt(0, QColor(255, 255, 255, 120));
        shine.setColorAt(1, QColor(255, 255, 255, 20));
        p.fillPath(gloss, shine);
        // The rim lies wholly inside the button, so the band just outside it stays untouched.
        QPainterPath rim;
        rim.addRoundedRect(r.adjusted(0.6, 0.6, -0.6, -0.6), 6.4, 6.4);
        p.strokePath(rim, QPen(QColor(14, 40, 118), 1.2));

        QPainterPath label;
        if (labels[i].isEmpty()) {
            // The minimise bar or the close cross, as thick round strokes.
            const QPointF c = r.center();
            if (i == 4) { // minimise
                label.moveTo(c + QPointF(-8, 7));
                label.lineTo(c + QPointF(8, 7));
            } else {
                label.moveTo(c + QPointF(-7, -7));
                label.lineTo(c + QPointF(7, 7));
                label.moveTo(c + QPointF(7, -7));
                label.lineTo(c + QPointF(-7, 7));
            }
            QPainterPathStroker stroker;
            stroker.setWidth(4.6);
            stroker.setCapStyle(Qt::RoundCap);
            label = stroker.createStroke(label);
        } else {
            label = buttonLabel(labels[i], r);
        }
        // Soft, thick white lettering: a blurred dark halo, then the face thickened by a stroke.
        p.strokePath(label.translated(0, 1.2), QPen(QColor(8, 26, 86, 70), 3.6, Qt::SolidLine,
                                                    Qt::RoundCap, Qt::RoundJoin));
        p.strokePath(label.translated(0, 1.0), QPen(QColor(8, 26, 86, 130), 1.8, Qt::SolidLine,
                                                    Qt::RoundCap, Qt::RoundJoin));
        p.strokePath(label, QPen(QColor(255, 255, 255), 0.9, Qt::SolidLine, Qt::RoundCap,
                                 Qt::RoundJoin));
        p.fillPath(label, QColor(255, 255, 255));
    }
}

} // namespace

void drawBackground(QPainter &p, const PictureWords &words)
{
    p.setRenderHint(QPainter::Antialiasing);
    Scatter crowd(20240611u);
    drawSky(p);
    drawStand(p, crowd, 0, 201);
    drawStand(p, crowd, 605, Palette::sceneRect.width());
    drawStairs(p, {175, 70}, {200, 70}, {215, 165}, {245, 165});
    drawStairs(p, {605, 70}, {640, 70}, {525, 165}, {556, 165});
    drawScoreboard(p);
    drawWallAndBins(p, crowd);

    // The grass strips above and below the track.
    const QRectF upper(Palette::upperGrassRect), lower(Palette::lowerGrassRect);
    QLinearGradient grass(upper.topLeft(), upper.bottomLeft());
    grass.setColorAt(0, QColor(22, 78, 30));
    grass.setColorAt(1, QColor(34, 104, 44));
    p.fillRect(upper, grass);
    QLinearGradient lowerGrass(lower.topLeft(), lower.bottomLeft());
    lowerGrass.setColorAt(0, QColor(34, 104, 44));
    lowerGrass.setColorAt(1, QColor(20, 72, 28));
    p.fillRect(lower, lowerGrass);

    drawToolbar(p, words);

    // The track last and without antialiasing: every one of its pixels is the exact grey.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(Palette::trackRect, Palette::track());
}
