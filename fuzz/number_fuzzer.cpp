// number_fuzzer.cpp: libFuzzer target holding the number reader to an independent reading of the same text.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The first byte picks how the rest becomes a text: even, each byte is one code unit (quick to mutate
// into digits and blanks); odd, each pair of bytes is one little-endian code unit (any UTF-16 unit,
// lone surrogates and full-width digits among them).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/text.h"
#include "tests/utf8.h"

namespace {

game::Text textFrom(const uint8_t* data, size_t size) {
    game::Text text;
    if (size == 0) return text;
    if (data[0] % 2 == 0) {
        text.assign(data + 1, data + size);
    } else {
        for (size_t i = 1; i + 1 < size; i += 2)
            text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    }
    return text;
}

bool isAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The number the text begins with, as the C library reads the same characters: the leading blanks
// and tabs skipped, a sign, digits, a full stop, digits. No digit at all reads as 0.
double referenceReading(const game::Text& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
    std::string number;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) number.push_back(static_cast<char>(text[i++]));
    bool anyDigit = false;
    for (; i < text.size() && isAsciiDigit(text[i]); ++i, anyDigit = true) number.push_back(static_cast<char>(text[i]));
    if (i < text.size() && text[i] == u'.') {
        number.push_back('.');
        for (++i; i < text.size() && isAsciiDigit(text[i]); ++i, anyDigit = true)
            number.push_back(static_cast<char>(text[i]));
    }
    return anyDigit ? std::strtod(number.c_str(), nullptr) : 0.0;
}

[[noreturn]] void fail(const game::Text& text, double got, double expected) {
    std::fprintf(stderr, "numberAtStart(\"%s\") = %.17g, expected %.17g\n", game::toUtf8(text).c_str(), got,
                 expected);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const game::Text text = textFrom(data, size);
    const double got = game::numberAtStart(text);
    const double expected = referenceReading(text);
    if (std::isnan(got)) fail(text, got, expected);
    if (std::isinf(expected) || std::isinf(got)) {
        // Hundreds of digits: the reader's running product may reach infinity a little before the
        // correctly rounded value does, never in the other direction, and never with the other sign.
        const bool sameSign = std::signbit(got) == std::signbit(expected);
        if (!sameSign || (std::isinf(expected) && !std::isinf(got)) || std::fabs(expected) < 1e308)
            fail(text, got, expected);
        return 0;
    }
    // The reader sums the digits itself and drops fraction digits beyond the 300th, so it may
    // differ from the correctly rounded value in the last few bits, never by more.
    if (std::fabs(got - expected) > 1e-12 * std::fabs(expected) + 1e-290) fail(text, got, expected);
    return 0;
}
