// faces.cpp: the font faces the pictures are lettered in, each by name, and nothing else.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces.h"

#include "lettering.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

namespace {

// Checks that the needed font faces are installed and builds fonts that draw letters from two
// families at most. The table drives the installation check, which reports each absent face with
// the package that brings it. Building a font is separate: it does not consult the table, but
// tests every letter of the text against the wanted family and this fallback, and ends the program
// if both lack one.
constexpr const char* stopGap = "DejaVu Sans";

struct Face {
    const char* family;
    bool bold;
    bool italic;  // italic or oblique
    const char* package;
};

// Every face a picture uses, where Debian 12 and 13 both have it.
constexpr Face faces[] = {
    {scriptFamily, true, true, "fonts-lobster"},  {buttonFamily, true, false, "fonts-comfortaa"},
    {stopGap, false, false, "fonts-dejavu-core"}, {stopGap, true, false, "fonts-dejavu-core"},
    {stopGap, true, true, "fonts-dejavu-extra"},
};

// Compares weight and slant, not style names, so Oblique passes for italic. A family without
// styles gives false.
bool installed(const Face& face) {
    const QString family = QString::fromLatin1(face.family);
    const QStringList styles = QFontDatabase::styles(family);
    for (const QString& style : styles) {
        const QFont font = QFontDatabase::font(family, style, 12);
        if ((font.weight() >= QFont::Bold) == face.bold && (font.style() != QFont::StyleNormal) == face.italic)
            return true;
    }
    return false;
}

// NoFontMerging keeps other fonts from filling in for absent glyphs, so a glyph test answers for
// this family.
QFont exactly(const QString& family, bool bold, bool italic) {
    QFont font(family);
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

}  // namespace

// An entry reads "DejaVu Sans Bold Italic (Debian package fonts-dejavu-extra)".
QString missingFaces() {
    QStringList missing;
    for (const Face& face : faces)
        if (!installed(face))
            missing << QStringLiteral("%1%2%3 (Debian package %4)")
                           .arg(QString::fromLatin1(face.family), QLatin1String(face.bold ? " Bold" : ""),
                                QLatin1String(face.italic ? " Italic" : ""), QString::fromLatin1(face.package));
    return missing.join(QStringLiteral(", "));
}

QFont letteringFont(const QString& family, bool bold, bool italic, const QString& text) {
    const QFontMetricsF own(exactly(family, bold, italic));
    const QFontMetricsF gap(exactly(QString::fromLatin1(stopGap), bold, italic));
    // UCS-4 makes a surrogate pair one letter to test.
    for (const char32_t letter : text.toUcs4())
        if (!own.inFontUcs4(letter) && !gap.inFontUcs4(letter))
            qFatal("draw-pictures: neither %s nor %s has U+%04X of \"%s\"", qPrintable(family), stopGap,
                   unsigned(letter), qPrintable(text));
    // Built anew because merging must stay on here: the second family supplies the letters the
    // first lacks.
    QFont font(family);
    font.setFamilies({family, QString::fromLatin1(stopGap)});
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}
