// session_bus.h: keeping Qt from launching a session bus of its own when the desktop has none.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// With no bus named by DBUS_SESSION_BUS_ADDRESS and no socket of this user's at
// $XDG_RUNTIME_DIR/bus, D-Bus would "autolaunch" a daemon that outlives the game and writes ~/.dbus.
// The accessibility bridge needs a bus that an assistive technology is on anyway, so the game names
// an address where no bus can be and starts none. Call before the application exists.
void avoidLaunchingASessionBus();
