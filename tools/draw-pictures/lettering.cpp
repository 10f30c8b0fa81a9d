// lettering.cpp: text as outlines, and the information panel's title and address pictures.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lettering.h"

#include "faces.h"
#include "palette.h"

#include <QFont>
#include <QPainter>

QPainterPath textOutline(const QString &family, bool bold, bool italic, const QString &text)
{
    QFont font = letteringFont(family, bold, italic, text);
    font.setPixelSize(100);
    font.setKerning(true);
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

QPainterPath fitInto(const QPainterPath &path, const QRectF &box, double maxHeight)
{
    const QRectF bounds = path.boundingRect();
    const double scale = std::min({box.width() / bounds.width(), box.height() / bounds.height(),
                                   maxHeight / bounds.height()});
    QTransform fit;
    fit.translate(box.center().x(), box.center().y());
    fit.scale(scale, scale);
    fit.translate(-bounds.center().x(), -bounds.center().y());
    return fit.map(path);
}

void drawTitle(QPainter &p, const QString &title)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath name = fitInto(textOutline(QString::fromLatin1(scriptFamily), true, true, title),
                                      QRectF(3, 2, 144, 38));
    // A dark shadow down and to the right, then the reddish-brown letters with a lighter top.
    p.fillPath(name.translated(2.0, 2.0), QColor(38, 16, 10, 230));
    p.strokePath(name, QPen(QColor(70, 22, 8), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QRectF b = name.boundingRect();
    QLinearGradient face(b.topLeft(), b.bottomLeft());
    face.setColorAt(0, QColor(214, 104, 60));
    face.setColorAt(0.5, QColor(178, 66, 32));
    face.setColorAt(1, QColor(128, 40, 18));
    p.fillPath(name, face);
}

namespace {

// Letters pressed out of the flat blue: a light edge up and left, a dark edge down and right.
void drawEmbossed(QPainter &p, const QString &text, QSizeF size)
{
    p.fillRect(QRectF(QPointF(0, 0), size), Palette::addressGround());
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath letters = fitInto(
        textOutline(QString::fromLatin1(scriptFamily), true, true, text),
        QRectF(6, 3, size.width() - 12, size.height() - 7));
    p.fillPath(letters.translated(1.1, 1.1), QColor(22, 26, 120));
    p.fillPath(letters.translated(-0.9, -0.9), QColor(200, 206, 255));
    const QRectF b = letters.boundingRect();
    QLinearGradient face(b.topLeft(), b.bottomLeft());
    face.setColorAt(0, QColor(128, 136, 255));
    face.setColorAt(1, QColor(70, 78, 238));
    p.fillPath(letters, face);
}

} // namespace

void drawWebAddress(QPainter &p) { drawEmbossed(p, webAddress, QSizeF(336, 35)); }

void drawMailAddress(QPainter &p) { drawEmbossed(p, mailAddress, QSizeF(284, 35)); }
