// runner.cpp: the galloping horse with its jockey, drawn from a small skeleton per pose.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <array>

namespace {

// Light-brown coat, darker on the far side, with a dark-brown mane, tail and outline.
const QColor coatLight(218, 164, 100);
const QColor coatDark(180, 120, 66);
const QColor coatFar(156, 100, 54);
const QColor hair(84, 46, 22);
const QColor outline(70, 40, 20);
const QColor hoof(44, 36, 32);
const QColor skin(238, 196, 160);
const QColor shorts(14, 14, 16);
const QColor boot(30, 22, 18);

struct Leg {
    double upper; // angle of the upper segment from the vertical, degrees; positive points forward
    double lower; // angle of the lower segment
};

struct Pose {
    QPointF body;     // offset of the body from the standing place
    double tilt;      // body rotation, degrees; negative lifts the forehand
    double neck;      // rotation of neck and head about the base of the neck
    Leg foreNear, foreFar, hindNear, hindFar;
    QPointF tailTip;  // where the tail ends, in body coordinates
};

// The gallop, pose 1 to 5. Forelegs reach forward with positive angles, hind legs back with
// negative ones; in the gathering poses the knees fold and the hooves come in under the belly.
const std::array<Pose, poseCount> poses{{
    {{0, 0}, 0, 0, {0, 0}, {2, 1}, {-8, 3}, {-5, 4}, {8, 48}},
    {{0, 2}, 0, 7, {34, 36}, {24, 26}, {-34, -32}, {-24, -22}, {4, 40}},
    {{0, 5}, 1, 9, {60, 52}, {50, 42}, {-56, -52}, {-46, -42}, {3.5, 32}},
    {{0, 1}, -3, 5, {-12, -80}, {8, -40}, {30, -8}, {16, -24}, {4, 37}},
    {{0, -1}, 0, -2, {-18, -6}, {-26, -10}, {24, 8}, {16, 4}, {6, 41}},
}};

// A gradient from `a` to `b` through light, middle (at `at`) and dark.
QLinearGradient shade(QPointF a, QPointF b, const QColor &light, const QColor &middle, double at,
                      const QColor &dark)
{
    QLinearGradient g(a, b);
    g.setColorAt(0, light);
    g.setColorAt(at, middle);
    g.setColorAt(1, dark);
    return g;
}

QPointF along(QPointF from, double degrees, double length)
{
    const double r = qDegreesToRadians(degrees);
    return from + QPointF(std::sin(r), std::cos(r)) * length;
}

// A limb segment from a to b, wa wide at a and wb wide at b, with round ends.
QPainterPath limb(QPointF a, QPointF b, double wa, double wb)
{
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    const QPointF n = len > 0 ? QPointF(-d.y() / len, d.x() / len) : QPointF(1, 0);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(a + n * (wa / 2));
    path.lineTo(b + n * (wb / 2));
    path.lineTo(b - n * (wb / 2));
    path.lineTo(a - n * (wa / 2));
    path.closeSubpath();
    path.addEllipse(a, wa / 2, wa / 2);
    path.addEllipse(b, wb / 2, wb / 2);
    return path.simplified();
}

struct LegShape {
    QPainterPath leg;
    QPainterPath hoof;
};

// A leg from its root on the body: forearm or gaskin, then cannon and pastern, then the hoof.
LegShape legShape(QPointF root, const Leg &leg, bool fore)
{
    const double upperLength = fore ? 11.5 : 12.0;
    const double lowerLength = fore ? 11.5 : 11.0;
    const QPointF knee = along(root, leg.upper, upperLength);
    const QPointF fetlock = along(knee, leg.lower, lowerLength);
    LegShape shape;
    shape.leg = limb(root, knee, fore ? 6.5 : 8.0, 3.6).united(limb(knee, fetlock, 3.4, 2.6));
    // The hoof: a small wedge below the pastern, wider at the sole, leaning a little forward.
    const double angle = leg.lower + (fore ? 10 : 6);
    const double r = qDegreesToRadians(angle);
    const QPointF dir(std::sin(r), std::cos(r));
    const QPointF side(dir.y(), -dir.x());
    const QPointF sole = fetlock + dir * 3.4;
    QPolygonF wedge;
    wedge << fetlock + side * 1.5 << sole + side * 2.3 << sole - side * 1.8 << fetlock - side * 1.3;
    shape.hoof.addPolygon(wedge);
    shape.hoof.closeSubpath();
    return shape;
}

void paintWithOutline(QPainter &p, const QPainterPath &path, const QBrush &fill, double width = 1.4)
{
    p.strokePath(path, QPen(outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(path, fill);
}

// The barrel, hindquarters and chest in body coordinates (standing place, facing right).
QPainterPath bodyPath()
{
    QPainterPath path;
    path.moveTo(50, 24.5);                                  // withers
    path.cubicTo(42, 26.5, 30, 26.5, 24, 24.5);             // back and loin
    path.cubicTo(18, 23, 13.5, 26, 13.5, 31.5);             // croup round to the buttock
    path.cubicTo(13.5, 37, 17, 40.5, 22, 41);               // thigh
    path.cubicTo(30, 43.5, 42, 43.5, 50, 41.5);             // belly and girth
    path.cubicTo(56, 40, 59.5, 35, 58, 29.5);               // chest
    path.cubicTo(57, 26, 54, 24, 50, 24.5);
    path.closeSubpath();
    return path;
}

// Neck and head, rising to the right of the withers; the base of the neck is at (52, 30).
QPainterPath neckAndHead()
{
    QPainterPath neck;
    neck.moveTo(45, 27);
    neck.cubicTo(49, 19, 54, 11.5, 60, 8.5);                // crest
    neck.lineTo(65.5, 13);
    neck.cubicTo(63, 19, 62, 26, 59, 35);                   // throat down to the chest
    neck.lineTo(49, 33);
    neck.closeSubpath();

    QPainterPath head;
    head.moveTo(59.5, 8.5);                                 // poll
    head.cubicTo(62, 6, 65.5, 7, 67.5, 9.5);                // forehead
    head.cubicTo(70.5, 12.5, 73.5, 15.5, 75.8, 18.2);       // face down to the nose
    head.cubicTo(77.6, 20.2, 76.6, 23.6, 73.6, 23.4);       // muzzle
    head.cubicTo(71.5, 23.2, 69.5, 22.2, 67, 21);           // chin and jaw
    head.cubicTo(63.5, 19.6, 61, 17, 60, 13.5);
    head.closeSubpath();

    QPainterPath ear;
    ear.moveTo(59.6, 9.5);
    ear.lineTo(59.8, 3.6);
    ear.lineTo(63.0, 8.0);
    ear.closeSubpath();
    return neck.united(head).united(ear);
}

// The mane along the crest, streaming back from the poll to the withers.
QPainterPath manePath()
{
    QPainterPath mane;
    mane.moveTo(60.5, 7.5);
    mane.cubicTo(54, 10, 49.5, 16, 46, 24.5);
    mane.lineTo(42.5, 25.5);
    mane.cubicTo(44, 21, 45, 19, 46, 17.5);
    mane.lineTo(44.2, 17.8);
    mane.cubicTo(48, 12, 53, 8, 60.5, 7.5);
    mane.closeSubpath();
    QPainterPath forelock;
    forelock.moveTo(61, 7.8);
    forelock.cubicTo(63.5, 8.2, 65.2, 9.6, 66, 12);
    forelock.lineTo(62.8, 10.4);
    forelock.closeSubpath();
    return mane.united(forelock);
}

// The tail from the croup to `tip`, full and a little wavy.
QPainterPath tailPath(QPointF tip)
{
    const QPointF root(15, 27.5);
    const QPointF mid = (root + tip) / 2 + QPointF(-2.5, -1.5);
    QPainterPath tail;
    tail.moveTo(root + QPointF(0.5, -1.8));
    tail.quadTo(mid + QPointF(0, -2.5), tip + QPointF(0, -2.2));
    tail.quadTo(tip + QPointF(-1.5, 0.5), tip + QPointF(1.2, 2.4));
    tail.quadTo(mid + QPointF(2.5, 2.2), root + QPointF(1.5, 2.6));
    tail.closeSubpath();
    return tail;
}

// The jockey crouched over the withers: black shorts, boot, shirt, arms to the reins, cap.
void drawJockey(QPainter &p, const QColor &shirt, QPointF reinEnd)
{
    const QPointF hip(38, 20.5), knee(45.5, 25.5), ankle(41.5, 32.5);
    const QPointF shoulder(48, 13), elbow(50.5, 18.5), hand(56, 19.5);
    const QPointF headCentre(52.3, 9.2);
    const QColor shirtShade = shirt.darker(135);

    // Reins first, so the hands hold them.
    p.setPen(QPen(hair, 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hand, reinEnd);

    const QPainterPath thigh = limb(hip, knee, 6.0, 4.6);
    const QPainterPath shin = limb(knee, ankle, 3.6, 3.0);
    const QPainterPath torso = limb(hip + QPointF(-0.5, -1), shoulder, 7.4, 7.0);
    const QPainterPath arm = limb(shoulder, elbow, 3.4, 3.0).united(limb(elbow, hand, 3.0, 2.6));
    QPainterPath headPath;
    headPath.addEllipse(headCentre, 3.3, 3.5);

    for (const QPainterPath *part : std::initializer_list<const QPainterPath *>{&torso, &thigh, &shin, &headPath, &arm})
        p.strokePath(*part, QPen(outline.darker(150), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    p.fillPath(torso, shade({42, 10}, {46, 22}, shirt.lighter(118), shirt, 0.45, shirtShade));
    p.fillPath(thigh, shorts);
    p.fillPath(shin, boot);
    p.fillPath(headPath, skin);
    p.fillPath(arm, shirt);
    // A white stripe round the boot top and the hand on the reins.
    p.setPen(QPen(QColor(235, 235, 235), 1.0, Qt::SolidLine, Qt::FlatCap));
    const QPointF cuff = knee + (ankle - knee) * 0.3;
    p.drawLine(cuff + QPointF(-1.5, -0.6), cuff + QPointF(1.6, 0.7));
    p.setPen(Qt::NoPen);
    p.setBrush(skin);
    p.drawEllipse(hand, 1.4, 1.4);

    // The cap in the shirt's colour, with its peak to the front and a white button.
    QPainterPath cap;
    cap.moveTo(48.9, 9.4);
    cap.cubicTo(48.7, 5.0, 55.3, 4.2, 55.9, 8.4);
    cap.lineTo(58.7, 9.0);
    cap.lineTo(55.9, 9.8);
    cap.closeSubpath();
    p.strokePath(cap, QPen(outline.darker(150), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(cap, shirt);
    p.setBrush(QColor(245, 245, 245));
    p.drawEllipse(QPointF(52.3, 5.2), 0.9, 0.9);
}

// The painter in body coordinates: the standing horse, moved and tilted about its middle by the pose.
// The figure is drawn a little under its design size, so every pose keeps two clear pixels of
// ground to the edges of the smallest cell.
void placeBody(QPainter &p, const Pose &pp)
{
    p.translate(2.5 + 40, 36.5);
    p.scale(0.96, 0.96);
    p.translate(-40, -36);
    p.translate(pp.body);
    p.translate(36, 33);
    p.rotate(pp.tilt);
    p.translate(-36, -33);
}

// Body, head and near legs in the coat, under one outline round them all, so that none is drawn
// across a joint.
void drawCoat(QPainter &p, const QPainterPath &body, const QPainterPath &head, const LegShape &foreNear,
              const LegShape &hindNear)
{
    const QPen silhouette(outline, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (const QPainterPath *part : {&body, &head, &foreNear.leg, &hindNear.leg})
        p.strokePath(*part, silhouette);

    const QLinearGradient coat = shade({0, 8}, {0, 43}, coatLight.lighter(106), coatLight, 0.55, coatDark);
    p.fillPath(head, coat);
    p.fillPath(body, coat);
    QLinearGradient legCoat(QPointF(0, 34), QPointF(0, 60));
    legCoat.setColorAt(0, coatLight);
    legCoat.setColorAt(1, coatDark);
    p.fillPath(foreNear.leg, legCoat);
    p.fillPath(hindNear.leg, legCoat);
    for (const LegShape *leg : {&foreNear, &hindNear})
        paintWithOutline(p, leg->hoof, hoof, 1.0);
}

// Mane, eye and nostril, which turn with the head.
void drawFace(QPainter &p, const QTransform &neckTurn)
{
    p.fillPath(neckTurn.map(manePath()), hair);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 12, 8));
    p.drawEllipse(neckTurn.map(QPointF(67.2, 12.6)), 1.1, 1.1);
    p.setBrush(outline);
    p.drawEllipse(neckTurn.map(QPointF(75.0, 20.2)), 0.75, 0.65);
}

// The saddle cloth with the horse's number (none for 0), and the saddle on it.
void drawSaddle(QPainter &p, int number)
{
    QPainterPath cloth;
    cloth.addRoundedRect(QRectF(28.0, 24.6, 12.0, 10.5), 1.5, 1.5);
    paintWithOutline(p, cloth, QColor(246, 246, 240), 1.0);
    if (number > 0) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(10);
        QPainterPath digits;
        digits.addText(0, 0, font, QString::number(number));
        const QRectF bounds = digits.boundingRect();
        const double scale = 7.0 / bounds.height();
        QTransform fit;
        fit.translate(34.0, 30.1);
        fit.scale(scale, scale);
        fit.translate(-bounds.center().x(), -bounds.center().y());
        p.fillPath(fit.map(digits), QColor(24, 24, 28));
    }
    QPainterPath saddle;
    saddle.moveTo(33.5, 24.8);
    saddle.cubicTo(35, 22, 41, 22, 43.5, 23.8);
    saddle.lineTo(43.5, 25.6);
    saddle.cubicTo(40, 25, 36, 25.4, 33.5, 25.8);
    saddle.closeSubpath();
    paintWithOutline(p, saddle, QColor(92, 52, 30), 0.8);
}

} // namespace

void drawHorse(QPainter &p, int pose, const QColor &shirt, int number)
{
    const Pose &pp = poses.at(static_cast<std::size_t>(pose - 1));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    placeBody(p, pp);

    // The legs hang from fixed points of the body; their angles are taken against the body.
    const LegShape foreFar = legShape({48.5, 36}, pp.foreFar, true);
    const LegShape hindFar = legShape({19.5, 35}, pp.hindFar, false);
    const LegShape foreNear = legShape({52.5, 36.5}, pp.foreNear, true);
    const LegShape hindNear = legShape({23.5, 35.5}, pp.hindNear, false);

    // The far legs lie behind everything, a shade darker.
    for (const LegShape *leg : {&foreFar, &hindFar}) {
        paintWithOutline(p, leg->leg, coatFar);
        paintWithOutline(p, leg->hoof, hoof, 1.0);
    }

    paintWithOutline(p, tailPath(pp.tailTip), hair, 1.0);

    QTransform neckTurn;
    neckTurn.translate(52, 30);
    neckTurn.rotate(pp.neck);
    neckTurn.translate(-52, -30);
    drawCoat(p, bodyPath(), neckTurn.map(neckAndHead()), foreNear, hindNear);
    drawFace(p, neckTurn);
    drawSaddle(p, number);
    drawJockey(p, shirt, neckTurn.map(QPointF(72.5, 21.8)));
    p.restore();
}
