// committed.h: the committed picture files of assets/, as the tests read them.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

// assets/<name>.png or assets/<name>@2x.png in the source tree.
QString committedPath(const QString &name, int scale);

// That file as ARGB32 (a null image if it cannot be read).
QImage committed(const QString &name, int scale);

// The same picture from the program's embedded resources, ":/pictures/...".
QImage embedded(const QString &name, int scale);
