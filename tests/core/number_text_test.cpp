// SPDX-License-Identifier: MIT
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>

namespace {

using ulmero::InvariantPadded;
using ulmero::LocaleDouble;
using ulmero::LocaleSingle;

// Checks the exact text the three number styles write, from tables that pair a value with its
// expected strings, and then with separators longer than one byte. Doubles go through both
// fifteen-digit styles and singles through the seven-digit one. Comparing strings rather than
// numbers lets signed zero, infinities and NaN sit in the same tables as ordinary values.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr float kInfF = std::numeric_limits<float>::infinity();
constexpr std::string_view kArabicSeparator = "\u066b";

// One value serves both double styles: the padded text equals the point text except for the space
// before a value without a minus sign.
struct DoubleCase {
    double value;
    std::string_view padded;    // InvariantPadded
    std::string_view pointText; // LocaleDouble with "."
    std::string_view commaText; // LocaleDouble with ","
};

// Rows on either side of a limit fix the change of form: 0.0001 has exponent -4 and stays plain,
// 0.00001 has -5 and does not. 999999999999999.5 has exponent 14, but its tie rounds to 10^15,
// whose exponent reaches the fifteen digits, hence "1E+15".
TEST(TextStyles, WriteDoublesWithFifteenDigits) {
    constexpr DoubleCase cases[] = {
        {0, " 0", "0", "0"},
        {-0.0, " 0", "0", "0"},
        {39.37, " 39.37", "39.37", "39,37"},
        {-2.54000508001016, "-2.54000508001016", "-2.54000508001016", "-2,54000508001016"},
        {22.040000000000003, " 22.04", "22.04", "22,04"},
        {62.137, " 62.137", "62.137", "62,137"},
        {0.5, " 0.5", "0.5", "0,5"},
        {0.25, " 0.25", "0.25", "0,25"},
        {-0.1, "-0.1", "-0.1", "-0,1"},
        {100, " 100", "100", "100"},
        {123456789012345, " 123456789012345", "123456789012345", "123456789012345"},
        {1234567890123456, " 1.23456789012346E+15", "1.23456789012346E+15", "1,23456789012346E+15"},
        {999999999999999.5, " 1E+15", "1E+15", "1E+15"}, // the rounded value decides the form
        {1.5e15, " 1.5E+15", "1.5E+15", "1,5E+15"},
        {1e20, " 1E+20", "1E+20", "1E+20"},
        {-2.5e-7, "-2.5E-07", "-2.5E-07", "-2,5E-07"},
        {0.0001, " 0.0001", "0.0001", "0,0001"},
        {0.00001, " 1E-05", "1E-05", "1E-05"},
        {1e300, " 1E+300", "1E+300", "1E+300"},
        {4.9406564584124654e-324, " 4.94065645841247E-324", "4.94065645841247E-324", "4,94065645841247E-324"},
        // An exact tie at the fifteenth digit goes to the even digit: these are the binary value's digits.
        {164.3829345703125, " 164.382934570312", "164.382934570312", "164,382934570312"},
        {kInf, " Infinity", "Infinity", "Infinity"},
        {-kInf, "-Infinity", "-Infinity", "-Infinity"},
        {std::numeric_limits<double>::quiet_NaN(), " NaN", "NaN", "NaN"},
    };
    for (const DoubleCase& c : cases) {
        // The value is streamed in hexfloat because neighbouring doubles can look alike in
        // decimal: 22.040000000000003 would print as 22.04.
        EXPECT_EQ(c.padded, InvariantPadded(c.value)) << std::hexfloat << c.value;
        EXPECT_EQ(c.pointText, LocaleDouble(c.value, ".")) << std::hexfloat << c.value;
        EXPECT_EQ(c.commaText, LocaleDouble(c.value, ",")) << std::hexfloat << c.value;
    }
}

struct SingleCase {
    float value;
    std::string_view pointText; // LocaleSingle with "."
    std::string_view commaText; // LocaleSingle with ","
};

// The limit is seven digits here: 1234567 has exponent 6 and stays plain, while 12345678 has
// exponent 7 and becomes 1.234568E+07. 98.6f really holds about 98.5999985, which seven digits
// bring back to "98.6".
TEST(TextStyles, WriteSinglesWithSevenDigits) {
    constexpr SingleCase cases[] = {
        {37.77777862548828125f, "37.77778", "37,77778"},
        {98.6f, "98.6", "98,6"},
        {100, "100", "100"},
        {298.5f, "298.5", "298,5"},
        {-0.0f, "0", "0"},
        {-66, "-66", "-66"},
        {3.030303f, "3.030303", "3,030303"},
        {0.25f, "0.25", "0,25"},
        {1234567, "1234567", "1234567"},
        {12345678, "1.234568E+07", "1,234568E+07"},
        {3.3e7f, "3.3E+07", "3,3E+07"},
        {-2.5e-7f, "-2.5E-07", "-2,5E-07"},
        {0x1p-149f, "1.401298E-45", "1,401298E-45"}, // a subnormal still shows seven digits
        {std::numeric_limits<float>::max(), "3.402823E+38", "3,402823E+38"},
        {kInfF, "Infinity", "Infinity"},
        {-kInfF, "-Infinity", "-Infinity"},
    };
    for (const SingleCase& c : cases) {
        EXPECT_EQ(c.pointText, LocaleSingle(c.value, ".")) << std::hexfloat << c.value;
        EXPECT_EQ(c.commaText, LocaleSingle(c.value, ",")) << std::hexfloat << c.value;
    }
}

TEST(TextStyles, TakeAMultiByteSeparatorWhole) {
    EXPECT_EQ("2\u066b5", LocaleSingle(2.5f, kArabicSeparator));
    EXPECT_EQ("-0\u066b1", LocaleDouble(-0.1, kArabicSeparator));
    EXPECT_EQ("1\u066b5E+15", LocaleDouble(1.5e15, kArabicSeparator));
    // A whole number has no fraction, so no part of the separator may be written.
    EXPECT_EQ("2", LocaleDouble(2, kArabicSeparator));
    // However long: the text is written around it.
    const std::string longSeparator(100, '#');
    // Sign, fifteen digits and a three-digit exponent together with a 100-byte separator make 121
    // bytes, so the output cannot rely on a buffer sized for a short separator.
    EXPECT_EQ("-1" + longSeparator + "23456789012345E+300", LocaleDouble(-1.23456789012345e+300, longSeparator));
}

} // namespace
