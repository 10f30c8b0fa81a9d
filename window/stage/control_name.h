// control_name.h: a control's identifier as the object name the window gives its widget.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "scene/controls.h"

inline QString controlName(scene::Id id) {
    const std::string_view name = scene::name(id);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}
