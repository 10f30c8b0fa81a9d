// runtime_test.cpp: the 16-bit arithmetic, rounding, numbers from texts and the generator.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "game/game.h"
#include "game/int16.h"
#include "game/random.h"
#include "game/text.h"
#include "utf8.h"

using namespace game;

// Each limit is met from both sides: 10922 * 3 = 32766 still fits, while 10923 * 3 = 32769 has to
// throw. Wrapped to 16 bits it would come back as -32767, a number that nothing later could tell
// from a real result.
TEST(Int16, ArithmeticOutsideTheRangeIsAnErrorNeverAWrap) {
    EXPECT_EQ(add16(32766, 1), 32767);
    EXPECT_EQ(sub16(-32767, 1), -32768);
    EXPECT_EQ(mul16(10922, 3), 32766);
    EXPECT_THROW(add16(32767, 1), Int16Overflow);
    EXPECT_THROW(sub16(-32768, 1), Int16Overflow);
    EXPECT_THROW(mul16(10923, 3), Int16Overflow);
    EXPECT_THROW(mul16(-10923, 3), Int16Overflow);
}

TEST(Int16, RoundsHalvesToEvenAndFloorsDown) {
    struct Case { double in; std::optional<int16_t> round, floor; };
    // An empty optional means the result does not fit, judged after rounding. 32767.5 is a tie
    // that goes to the even 32768, so rounding fails while the floor is still 32767. At the low
    // end -32768.5 rounds to -32768, but its floor, -32769, is out of range.
    const Case cases[] = {
        {2.5, 2, 2},      {3.5, 4, 3},        {-2.5, -2, -3},       {-3.5, -4, -4},
        {2.4999, 2, 2},   {2.5001, 3, 2},     {-0.5, 0, -1},        {0.0, 0, 0},
        {32767.4, 32767, 32767},              {32767.5, std::nullopt, 32767},
        {-32768.5, -32768, std::nullopt},     {-32768.6, std::nullopt, std::nullopt},
        {1e300, std::nullopt, std::nullopt},  {NAN, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(roundHalfEven16(c.in), c.round);
        EXPECT_EQ(floor16(c.in), c.floor);
    }
}

TEST(Text, NumberAtStartReadsSignDigitsAndFractionAndStopsAtAnythingElse) {
    struct Case { const char* text; double value; };
    // Text without a number at its start reads as 0, so the result alone does not tell it from a
    // typed zero. A sign counts only directly before the number, and 1e20 shows that no 16-bit
    // limit is applied here.
    const Case cases[] = {
        {"", 0},         {"abc", 0},      {"100", 100},       {"  100", 100},   {"-100", -100},
        {"+7", 7},       {"2.5", 2.5},    {".5", 0.5},        {"12abc", 12},    {"1e3", 1},
        {"1,5", 1},      {"- 5", 0},      {"--5", 0},         {"5.", 5},        {"3.25.7", 3.25},
        {"\t42", 42},    {"1 000", 1},    {"99999999999999999999", 1e20},       {"-", 0},
        {"٣", 0},  // an Arabic-Indic digit is no digit of the game
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(numberAtStart(fromUtf8(c.text)), c.value);
    }
}

TEST(Text, IntegersAsDecimalTextAndUnicodeRoundTrip) {
    EXPECT_EQ(decimalText(2000), u"2000");
    EXPECT_EQ(decimalText(-32768), u"-32768");
    EXPECT_EQ(decimalText(0), u"0");
    EXPECT_EQ(decimalText(7), u"7");
    EXPECT_EQ(decimalText(-2147483647 - 1), u"-2147483648");
    // The combining accent after ё must survive as its own code point: the conversion may not
    // compose or normalise, since names are compared exactly.
    for (const char* s : {"Игрок", "игрок ", "😀 x", "", "ё\u0301"}) {
        SCOPED_TRACE(s);
        EXPECT_EQ(toUtf8(fromUtf8(s)), s);
    }
    EXPECT_EQ(fromUtf8("😀").size(), 2u);  // a surrogate pair, as the window's texts hold it
    EXPECT_NE(fromUtf8("Игрок"), fromUtf8("игрок"));
}

TEST(Random, NumbersStayInZeroToBelowOneAndRepeatForASeed) {
    Random a(42), b(42), c(43);
    bool differs = false;
    float lowest = 1, highest = 0;
    // a and b share a seed and must agree at every draw; c has another seed and needs to differ
    // only once.
    for (int i = 0; i < 100000; ++i) {
        float x = a.next();
        ASSERT_GE(x, 0.0f);
        ASSERT_LT(x, 1.0f);
        ASSERT_EQ(x, b.next());
        differs |= x != c.next();
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
    }
    EXPECT_TRUE(differs);
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
    // The largest number the generator can give still draws pace 9, never 10.
    EXPECT_EQ(floor16(static_cast<double>(1.0f - 0x1p-24f) * 9 + 1), 9);
}

TEST(Race, StepTableIsFourHundredOverThePaceRoundedInSinglePrecision) {
    for (int16_t p = 1; p <= 9; ++p) {
        SCOPED_TRACE(p);
        const float exact = 400.0f / static_cast<float>(p);
        // For pace 3 this is 133.33, so the step is 133; for pace 6 it is 66.67, so 67. No pace
        // from 1 to 9 gives an exact half, which is why adding a whole position before or after
        // rounding makes no difference.
        EXPECT_EQ(stepTwips(p), roundHalfEven16(exact));
        // Whole positions anywhere on the track give the same sum either way.
        for (int16_t pos = 120; pos < 10300; pos += 7)
            ASSERT_EQ(roundHalfEven16(exact + static_cast<float>(pos)), pos + stepTwips(p));
    }
    EXPECT_THROW(stepTwips(10), std::out_of_range);
}
