// SPDX-License-Identifier: MIT
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace {

using ulmero::ParseNumber;

constexpr double kInf = std::numeric_limits<double>::infinity();

// Values compare by their bits, so -0 and +0 are told apart; failures print the hexfloat.
void ExpectSameDouble(double expected, double actual, std::string_view text) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(expected), std::bit_cast<std::uint64_t>(actual))
        << "text=\"" << text << "\" expected " << std::hexfloat << expected << " got " << actual;
}

struct Case {
    std::string_view text;
    double expected;
};

TEST(ParseNumber, ReadsTheLeadingDecimalNumber) {
    constexpr Case cases[] = {
        {"", 0},
        {"abc", 0},
        {".", 0},
        {"-", 0},
        {"+", 0},
        {"-.", 0},
        {"12abc", 12},
        {"1,5", 1},
        {"2,5", 2},
        {"1.5.2", 1.5},
        {" 1 2 3 ", 123},
        {"\t-\n3 . 5", -3.5},
        {"-3.5", -3.5},
        {"+7", 7},
        {"++7", 0},
        {"+-7", 0},
        {".5", 0.5},
        {"-.25", -0.25},
        {"5.", 5},
        {"007.50", 7.5},
        {"-0", -0.0},
        {"12 kg", 12},
        {"1.1", 1.1},
        {"98.6", 98.6},
        {"0x10", 0},
        {"inf", 0},
        {"nan", 0},
        {"Infinity", 0},
        {"\r5", 0}, // only spaces, tabs and line feeds are removed
        {"5\r", 5},
        {"\u00a05", 0},                     // a no-break space is not a blank
        {"\uff15", 0},                      // nor is a full-width digit a digit
        {std::string_view("4\0002", 3), 4}, // a NUL ends the number like any other character
    };
    for (const Case& c : cases) {
        ExpectSameDouble(c.expected, ParseNumber(c.text), c.text);
    }
}

TEST(ParseNumber, TakesAnExponentOnlyWithADigit) {
    constexpr Case cases[] = {
        {"1e3", 1000},   {"2.5E-3", 0.0025},
        {"1E+2", 100},   {"-4e1", -40},
        {"1e", 1},       {"1e+x", 1},
        {"1e-", 1},      {"1 e 3", 1000},
        {"1e3.5", 1000}, {".5e1", 5},
        {"e5", 0},       {"1e0003", 1000},
        {"1ee3", 1},     {"0e999999999999999999999", 0},
    };
    for (const Case& c : cases) {
        ExpectSameDouble(c.expected, ParseNumber(c.text), c.text);
    }
}

// Most numbers are read in place; one with a blank inside it, or after it where it may go on, is read
// with the blanks taken out. Both readings must agree, so every text here is also read with a blank
// after each of its characters.
TEST(ParseNumber, ReadsTheSameWhereverTheBlanksStand) {
    constexpr Case cases[] = {
        {"12 kg", 12},   {"12\tkg", 12},  {"12\n", 12},     {"1 2", 12},        {"1e 5", 1e5},
        {"1e5 3", 1e53}, {"1e+ 3", 1000}, {"1 e-3", 0.001}, {"7e 1 2", 7e12},   {"1. 5", 1.5},
        {"1 .5", 1.5},   {"1.5 .3", 1.5}, {". 5", 0.5},     {"- 5", -5},        {"- .5", -0.5},
        {"+ 5", 5},      {"1 x 2", 1},    {"1e x", 1},      {"2.5E-3", 0.0025}, {"98.6", 98.6},
        {"-0 0", -0.0},  {"1.5.2", 1.5},  {"1e", 1},        {"1ex", 1},         {"5.", 5},
    };
    for (const Case& c : cases) {
        ExpectSameDouble(c.expected, ParseNumber(c.text), c.text);
        std::string spaced;
        for (char ch : c.text) {
            spaced += ch;
            spaced += ' ';
        }
        ExpectSameDouble(c.expected, ParseNumber(spaced), spaced);
    }
}

TEST(ParseNumber, ReadsRadixNumbersWithTheirWidthRules) {
    constexpr Case cases[] = {
        {"&H10", 16},
        {"&h1f", 31},
        {"&o17", 15},
        {"&O17", 15},
        {"& H 1 0", 16},
        {"&H7FFF", 32767},
        {"&HFFFF", -1},
        {"&H8000", -32768},
        {"&H0000FFFF", -1}, // leading zeros do not widen
        {"&H10000", 65536},
        {"&H7FFFFFFF", 2147483647},
        {"&H80000000", -2147483648.0},
        {"&HFFFFFFFF", -1},
        {"&H100000000", 4294967296.0},
        {"&HFFFFFFFFFFFFFFFF", 18446744073709551616.0},
        {"&O177777", -1},
        {"&O100000", -32768},
        {"&O37777777777", -1},
        {"&O40000000000", 4294967296.0},
        {"&H", 0},
        {"&O", 0},
        {"&HG", 0},
        {"&O8", 0},
        {"&H1G", 1},
        {"&O78", 7},
        {"&H1.5", 1},
        {"&HE3", 227}, // E is a digit here, not an exponent
        {"&X10", 0},
        {"&", 0},
        {"-&H10", 0},
        {"&H-10", 0},
    };
    for (const Case& c : cases) {
        ExpectSameDouble(c.expected, ParseNumber(c.text), c.text);
    }
}

TEST(ParseNumber, RoundsWideRadixNumbersToNearestEven) {
    const std::string twoTo256 = "&H1" + std::string(64, '0');
    const Case cases[] = {
        // 2^53 + 1 is halfway between two doubles: the even one wins.
        {"&H20000000000001", 0x1p53},
        {"&H20000000000003", 0x1p53 + 4},
        // The same halfway bits followed, far below, by a one: rounds up. Only a sticky bit sees it.
        {"&H200000000000010000000001", (0x1p53 + 2) * 0x1p40},
        {"&H200000000000010000000000", 0x1p53 * 0x1p40},
        {"&O1000000000000000000001", 0x1p63},
        {twoTo256, 0x1p256},
    };
    for (const Case& c : cases) {
        ExpectSameDouble(c.expected, ParseNumber(c.text), c.text);
    }
}

TEST(ParseNumber, GivesInfinityOrZeroBeyondTheDoubleRange) {
    const std::string hugeDigits = "1" + std::string(400, '0');
    const std::string tinyDigits = "0." + std::string(400, '0') + "1";
    struct OwnedCase {
        std::string text;
        double expected;
    };
    const OwnedCase cases[] = {
        {hugeDigits, kInf},
        {"-" + hugeDigits, -kInf},
        {"-1e400", -kInf},
        {"1e400", kInf},
        {"0.001e311", 1e308},
        {"1e99999999999999999999999999", kInf},
        {"1e-400", 0},
        {"-1e-400", -0.0},
        {tinyDigits, 0},
        {"-" + tinyDigits, -0.0},
        {"1e-99999999999999999999999999", 0},
        {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
        {"1.7976931348623157e308", std::numeric_limits<double>::max()},
        {"1.7976931348623159e308", kInf},
        {"&H1" + std::string(300, '0'), kInf},
    };
    for (const OwnedCase& c : cases) {
        ExpectSameDouble(c.expected, ParseNumber(c.text), std::string_view(c.text).substr(0, 40));
    }
}

TEST(ParseNumber, ReadsMegabytesOfTextInLinearTime) {
    const std::size_t mib = std::size_t{1} << 20;
    const std::string ones = "1" + std::string(mib, '0');
    ExpectSameDouble(kInf, ParseNumber(ones), "1 and a million zeros");
    ExpectSameDouble(1, ParseNumber(std::string(mib, '0') + "1"), "a million zeros and 1");
    ExpectSameDouble(0, ParseNumber("0." + std::string(mib, '0') + "1"), "0. a million zeros 1");
    ExpectSameDouble(12, ParseNumber("1" + std::string(mib, ' ') + "2"), "1 a million spaces 2");
    ExpectSameDouble(0, ParseNumber(std::string(mib, '\x01')), "a million control characters");
    ExpectSameDouble(7, ParseNumber("7" + std::string(mib, 'x')), "7 and a million letters");
    std::string spaced;
    for (std::size_t i = 0; i < mib / 2; ++i) {
        spaced += i == 0 ? "1 " : "0 ";
    }
    ExpectSameDouble(kInf, ParseNumber(spaced), "1 0 0 0 ... spaced out");
    ExpectSameDouble(kInf, ParseNumber("&H" + std::string(mib, 'F')), "&H and a million F");
}

TEST(StoreAsSingle, RoundsToTheNearestSingle) {
    using ulmero::StoreAsSingle;
    constexpr float kMax = std::numeric_limits<float>::max();
    constexpr float kInfF = std::numeric_limits<float>::infinity();
    struct StoreCase {
        double value;
        float expected;
    };
    constexpr StoreCase cases[] = {
        {1.1, 0x1.19999ap+0f},  // 1.10000002384185791015625
        {98.6, 0x1.8a6666p+6f}, // 98.59999847412109375
        {1e39, kInfF},
        {-1e39, -kInfF},
        {1e-50, 0.0f},
        {-1e-50, -0.0f},
        {kMax, kMax},
        {0x1.fffffefffffffp127, kMax}, // just above the largest single
        {0x1.ffffffp127, kInfF},       // 2^128 - 2^103: the halfway point goes to the infinity
        {-0x1.ffffffp127, -kInfF},
        {0x1p-149, 0x1p-149f},   // the smallest subnormal is kept
        {0x1p-150, 0.0f},        // half of it ties to the even zero
        {0x1.8p-149, 0x1p-148f}, // one and a half ties to the even two
        {kInf, kInfF},
        {-kInf, -kInfF},
    };
    for (const StoreCase& c : cases) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(c.expected), std::bit_cast<std::uint32_t>(StoreAsSingle(c.value)))
            << std::hexfloat << "value " << c.value << " expected " << c.expected;
    }
    EXPECT_TRUE(std::isnan(StoreAsSingle(std::numeric_limits<double>::quiet_NaN())));
}

} // namespace
