// session_bus.cpp: an unreachable session bus address when the desktop has no bus.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "session_bus.h"

#include <QByteArray>
#include <QFileInfo>
#include <QtGlobal>

void avoidLaunchingASessionBus() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    // Where D-Bus looks for a desktop's bus before it autolaunches one.
    if (!runtime.isEmpty() && QFileInfo::exists(QString::fromLocal8Bit(runtime + "/bus"))) return;
    // A path under a file, which never exists: connecting fails at once and launches nothing.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null/no-session-bus");
}
