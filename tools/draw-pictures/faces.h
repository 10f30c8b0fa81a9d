// faces.h: the font faces the pictures are lettered in, each by name, and nothing else.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

// The faces that are not installed, with the Debian package of each ("" when all are there).
QString missingFaces();

// A face of the list for lettering: `family`, and for the letters it lacks DejaVu Sans, which
// tools/debian-packages.txt installs in every style used (Lobster Two has no Cyrillic: the
// Russian title is DejaVu Sans Bold Oblique). No other font may stand in for a letter: a text
// that has one neither face has stops the program with a message naming it.
QFont letteringFont(const QString& family, bool bold, bool italic, const QString& text);
