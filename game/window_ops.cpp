// window_ops.cpp: control names for traces and for the window's object names; a tick's runners in turn.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_ops.h"

namespace game {

void WindowOps::placeRunners(const std::array<int16_t, kHorses + 1>& leftTwips, int count, int cell) {
    for (int h = 1; h <= count; ++h) placeRunner(h, leftTwips[static_cast<size_t>(h)], cell);
}

std::string_view controlName(Control c) {
    switch (c) {
    case Control::Label1: return "Label1";
    case Control::Label2: return "Label2";
    case Control::Label3: return "Label3";
    case Control::st_label2: return "st_label2";
    case Control::Stavka: return "Stavka";
    case Control::reg_i: return "reg_i";
    case Control::Frame1: return "Frame1";
    case Control::reg_frame: return "reg_frame";
    case Control::st_frame: return "st_frame";
    case Control::reg_text1: return "reg_text1";
    case Control::st_text1: return "st_text1";
    case Control::st_combo1: return "st_combo1";
    }
    return "?";
}

}  // namespace game
