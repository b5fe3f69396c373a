/*
 * Checks three conversions used by the numeric edit field: a double formatted as text with at most
 * fifteen significant digits and a given decimal separator, text parsed back to an optional
 * double, and a double turned into a 32-bit integer under one of two rounding rules. Each test
 * walks a table of cases, and SCOPED_TRACE names the entry that failed.
 */
#include "controls/NumEditFormat.h"

#include <gtest/gtest.h>

#include <limits>

namespace vell {
namespace {

TEST(NumEditFormat, GeneralFormatWithFifteenDigits) {
    struct Case {
        double value;
        char separator;
        const char* text;
    };
    // Fixed notation holds down to 0.0001, and 1e-5 switches to the exponent form, which has no
    // plus sign and no leading zeros. The exponent form is also used once rounding at fifteen
    // digits reaches 1E15: 999999999999999.9 becomes 1E15, while 999999999999999 still prints
    // whole. Negative zero prints as a plain "0", and the separator also replaces the point in the
    // mantissa.
    const Case cases[] = {
        {0, '.', "0"},
        {-0.0, '.', "0"},
        {1, '.', "1"},
        {100, '.', "100"},
        {-1234.5, '.', "-1234.5"},
        {1234.5, ',', "1234,5"},
        {0.1 + 0.2, '.', "0.3"},
        {1.0 / 3, '.', "0.333333333333333"},
        {0.0001, '.', "0.0001"},
        {0.00012345, '.', "0.00012345"},
        {1e-5, '.', "1E-5"},
        {-2.5e-7, ',', "-2,5E-7"},
        {999999999999999, '.', "999999999999999"},
        {999999999999999.9, '.', "1E15"},
        {1e15, '.', "1E15"},
        {123456789012345678.0, '.', "1.23456789012346E17"},
        {1.5e300, '.', "1.5E300"},
        // Rounding the largest double up to 15 digits would pass it: the text must read back.
        {std::numeric_limits<double>::max(), '.', "1.79769313486231E308"},
        {-std::numeric_limits<double>::max(), '.', "-1.79769313486231E308"},
        {1.797693134862315e308, '.', "1.79769313486231E308"},
        {1.79769313486231e308, '.', "1.79769313486231E308"},
        {std::numeric_limits<double>::denorm_min(), '.', "4.94065645841247E-324"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumEditFormat(c.value, c.separator), c.text);
    }
}

TEST(NumEditFormat, TextToNumber) {
    struct Case {
        const char* text;
        char separator;
        std::optional<double> value;
    };
    // Blanks around the number and one sign are accepted. Digits may be missing on one side of the
    // separator but not on both. An exponent needs digits of its own, and only the given separator
    // counts. A result that overflows a double is refused, as in "100000e304", which is 1e309. A
    // result below the smallest subnormal, such as "0.00001e-320", which is 1e-325, reads as zero.
    const Case cases[] = {
        {"0", '.', 0},
        {"007", '.', 7},
        {" 12 ", '.', 12},
        {"-5", '.', -5},
        {"+5", '.', 5},
        {"1e3", '.', 1000},
        {"2.5E-2", '.', 0.025},
        {".5", '.', 0.5},
        {"5.", '.', 5},
        {"1,5", ',', 1.5},
        {"1.5", ',', std::nullopt},
        {"1,5", '.', std::nullopt},
        {"", '.', std::nullopt},
        {" ", '.', std::nullopt},
        {"-", '.', std::nullopt},
        {".", '.', std::nullopt},
        {"abc", '.', std::nullopt},
        {"12a", '.', std::nullopt},
        {"1.2.3", '.', std::nullopt},
        {"--1", '.', std::nullopt},
        {"1e", '.', std::nullopt},
        {"1e+", '.', std::nullopt},
        {"e3", '.', std::nullopt},
        {"inf", '.', std::nullopt},
        {"nan", '.', std::nullopt},
        {"0x10", '.', std::nullopt},
        {"1e400", '.', std::nullopt},
        {"100000e304", '.', std::nullopt},
        // Too small for a double: a number, read as zero.
        {"1e-400", '.', 0},
        {"-0,0001e-330", ',', -0.0},
        {"0.00001e-320", '.', 0},
        {"4.94065645841247E-324", '.', std::numeric_limits<double>::denorm_min()},
        {"1 2", '.', std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        EXPECT_EQ(TextToNumber(c.text, c.separator), c.value);
    }
}

TEST(NumEditFormat, NumberToIntRoundsHalvesToEvenAndClamps) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    struct Case {
        double value;
        std::int32_t rounded;
        std::int32_t truncated;
    };
    const Case cases[] = {
        {2.5, 2, 2},
        {3.5, 4, 3},
        {-2.5, -2, -2},
        {-3.5, -4, -3},
        {2.4, 2, 2},
        {2.6, 3, 2},
        {-2.9, -3, -2},
        {0.5, 0, 0},
        {3e9, kMax, kMax},
        {-3e9, kMin, kMin},
        {2147483647.4, kMax, kMax},
        {-2147483648.0, kMin, kMin},
        {std::numeric_limits<double>::infinity(), kMax, kMax},
        {std::numeric_limits<double>::quiet_NaN(), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(NumberToInt(c.value, IntRounding::HalfToEven), c.rounded);
        EXPECT_EQ(NumberToInt(c.value, IntRounding::TowardZero), c.truncated);
    }
}

}  // namespace
}  // namespace vell
