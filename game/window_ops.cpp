// window_ops.cpp: a tick's runners placed in turn, for a window that places them one by one.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_ops.h"

namespace game {

void WindowOps::placeRunners(const std::array<int16_t, kHorses + 1>& leftTwips, int count, int cell) {
    for (int h = 1; h <= count; ++h) placeRunner(h, leftTwips[static_cast<size_t>(h)], cell);
}

}  // namespace game
