// int16.h: the game's 16-bit integer arithmetic, where leaving the range is an error, never a wrap.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace game {

// Raised by every operation whose result would not fit in a signed 16-bit integer.
// The rules are written so that it never fires; the soak test holds them to that.
struct Int16Overflow : std::overflow_error {
    Int16Overflow() : std::overflow_error("16-bit overflow") {}
};

constexpr int kInt16Min = -32768;
constexpr int kInt16Max = 32767;

constexpr bool fitsInt16(long long v) { return v >= kInt16Min && v <= kInt16Max; }

[[noreturn]] void throwOverflow();
inline int16_t checked16(long long v) {  // v itself, or Int16Overflow
    if (!fitsInt16(v)) throwOverflow();
    return static_cast<int16_t>(v);
}
inline int16_t add16(int16_t a, int16_t b) { return checked16(static_cast<long long>(a) + b); }
inline int16_t sub16(int16_t a, int16_t b) { return checked16(static_cast<long long>(a) - b); }
inline int16_t mul16(int16_t a, int16_t b) { return checked16(static_cast<long long>(a) * b); }

// The greatest integer not above v; nullopt outside 16 bits or for NaN.
// Inline: the start draws 800 of these and the tick rounds four positions.
inline std::optional<int16_t> floor16(double v) {
    if (!(v >= kInt16Min && v < kInt16Max + 1.0)) return std::nullopt;  // NaN fails both comparisons
    const auto t = static_cast<long long>(v);                             // truncates toward zero
    return static_cast<int16_t>(t > v ? t - 1 : t);
}

// The nearest integer, a half going to the even one (2.5 -> 2, 3.5 -> 4); nullopt outside 16 bits or for NaN.
inline std::optional<int16_t> roundHalfEven16(double v) {
    // 32767.5 would round to 32768 and -32768.5 rounds to -32768.
    if (!(v >= kInt16Min - 0.5 && v < kInt16Max + 0.5)) return std::nullopt;
    auto lower = static_cast<long long>(v);
    if (static_cast<double>(lower) > v) --lower;
    const double diff = v - static_cast<double>(lower);
    if (diff > 0.5 || (diff == 0.5 && (lower & 1) != 0)) ++lower;
    return static_cast<int16_t>(lower);
}

}  // namespace game

namespace game {
// For conversions the rules know cannot leave the range: a failure is reported as an overflow, never ignored.
inline int16_t orOverflow(std::optional<int16_t> v) {
    if (!v) throw Int16Overflow();
    return *v;
}
}  // namespace game
