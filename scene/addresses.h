// addresses.h: the maker's web and mail addresses, drawn on the information panel's pictures and read out as text.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace scene {

inline constexpr const char* kWebAddress = "www.ippodrom.example.org";
inline constexpr const char* kMailAddress = "ippodrom@example.org";

}  // namespace scene
