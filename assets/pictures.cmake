# assets/pictures.cmake: the one list of the game's pictures and icon sizes, read by every part of the build.
# SPDX-FileCopyrightText: 2026 The Ippodrom developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The icon's sides in pixels; each is drawn at 1x and at 2x (name@2x.png).
set(IPPODROM_ICON_SIZES 16 32 48 64 128 256)
