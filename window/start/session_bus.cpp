// session_bus.cpp: an unreachable session bus address when the desktop has no bus of this user's.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "session_bus.h"

#include <QByteArray>
#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Where D-Bus looks for a desktop's bus before it autolaunches one. Only this user's own socket
// there is a bus: a file, a folder or another user's socket is none, and D-Bus would launch one.
bool desktopBusAt(const QByteArray& path) {
    struct stat status {};
    return stat(path.constData(), &status) == 0 && S_ISSOCK(status.st_mode) && status.st_uid == geteuid();
}

}  // namespace

void avoidLaunchingASessionBus() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && desktopBusAt(runtime + "/bus")) return;
    // A path under a file, which never exists: connecting fails at once and launches nothing.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null/no-session-bus");
}
