// text.cpp: reading numbers from texts, writing integers as texts, and UTF-8 <-> UTF-16.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text.h"

#include <iterator>

namespace game {

static bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

double numberAtStart(TextView text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Digits are gathered exactly as an integer mantissa and a power of ten, so "0.1" and "2.5"
    // come out as the nearest doubles rather than as sums of rounded tenths.
    double value = 0;
    bool any = false;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - u'0');
        any = true;
    }
    if (i < text.size() && text[i] == u'.') {
        ++i;
        double scale = 1;
        double fraction = 0;
        for (; i < text.size() && isDigit(text[i]); ++i) {
            if (scale < 1e300) {  // digits past that change nothing a double can hold
                fraction = fraction * 10 + (text[i] - u'0');
                scale *= 10;
            }
            any = true;
        }
        value += fraction / scale;
    }
    if (!any) return 0;
    return negative ? -value : value;
}

Text decimalText(int value) {
    char16_t digits[12];
    char16_t* end = digits + std::size(digits);
    char16_t* p = end;
    // Negated as unsigned, so the most negative integer has its digits too.
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        *--p = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) *--p = u'-';
    return Text(p, end);
}

}  // namespace game
