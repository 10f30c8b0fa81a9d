// utf8.h: the tests' literal UTF-8 as the game's UTF-16 texts, and back for their messages and traces.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "game/text.h"

namespace game {

// A byte that cannot start a character, and a character cut short at the end, become U+FFFD.
inline Text fromUtf8(std::string_view in) {
    Text out;
    // No input byte yields more than one UTF-16 unit (four bytes give two), so this reserve is
    // always enough.
    out.reserve(in.size());
    for (size_t i = 0; i < in.size();) {
        auto b = static_cast<unsigned char>(in[i]);
        char32_t cp;
        int len;
        // The lead byte's high bits give the length and its low bits start the code point: 0xE2 >>
        // 4 is 0xE, so len is 3 and cp starts as 2.
        if (b < 0x80) { cp = b; len = 1; }
        else if ((b >> 5) == 0x6) { cp = b & 0x1F; len = 2; }
        else if ((b >> 4) == 0xE) { cp = b & 0x0F; len = 3; }
        else if ((b >> 3) == 0x1E) { cp = b & 0x07; len = 4; }
        else { out.push_back(u'\uFFFD'); ++i; continue; }
        // This check keeps the next loop inside `in`. One U+FFFD stands for the whole cut tail, so
        // E2 82 at the end gives one, not two.
        if (i + len > in.size()) { out.push_back(u'\uFFFD'); break; }
        // Each further byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(in[i + k]) & 0x3F);
        i += len;
        if (cp >= 0x10000) {
            // What is left fits in 20 bits, ten for each surrogate: U+1F40E leaves 0xF40E, which
            // gives D83D and DC0E.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

inline std::string toUtf8(TextView in) {
    std::string out;
    out.reserve(in.size() * 2);
    for (size_t i = 0; i < in.size(); ++i) {
        char32_t cp = in[i];
        // The bounds test must come before in[i + 1] is read. A high surrogate with no low one
        // after it is not combined.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < in.size() && in[i + 1] >= 0xDC00 && in[i + 1] < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (in[i + 1] - 0xDC00);
            // Skips the low surrogate, which would otherwise be encoded a second time.
            ++i;
        }
        if (cp < 0x80) out.push_back(static_cast<char>(cp));
        else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            // Four, six and six bits: 0x20AC becomes E2 82 AC.
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace game
