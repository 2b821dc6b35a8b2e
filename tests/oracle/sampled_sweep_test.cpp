// SPDX-License-Identifier: MIT
// The exhaustive sweep's checks on a sample that runs in seconds: the special values, every power of
// two and of ten in the single range with their neighbours, and pseudo-random patterns from a fixed
// seed.
#include "tests/oracle/sweep.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "tests/oracle/oracle.h"

#ifndef ULMERO_SAMPLED_PATTERNS
#define ULMERO_SAMPLED_PATTERNS 4000000
#endif

namespace {

using ulmero::sweep::Describe;

void ExpectNoMismatch(const std::vector<std::uint32_t>& patterns) {
    const auto mismatches = ulmero::sweep::Run(patterns.size(), [&](std::uint64_t i) { return patterns[i]; }, {});
    for (const auto& m : mismatches) {
        ADD_FAILURE() << Describe(m);
    }
}

// A pattern, its sign flipped, and the patterns next to both.
void AddWithNeighbours(std::vector<std::uint32_t>& patterns, std::uint32_t bits) {
    for (std::uint32_t b : {bits, bits ^ 0x80000000u}) {
        patterns.push_back(b);
        patterns.push_back(b + 1);
        patterns.push_back(b - 1);
    }
}

TEST(SampledSweep, SpecialValues) {
    std::vector<std::uint32_t> patterns;
    for (std::uint32_t bits : {
             0x00000000u, // zero; with the sign bit, negative zero
             0x00000001u, // the smallest subnormal
             0x007fffffu, // the largest subnormal
             0x00800000u, // the smallest normal
             0x7f7fffffu, // the largest single
             0x7f800000u, // infinity; its neighbours are the largest single and a NaN
             0x7fc00000u, // a quiet NaN
             0x7fffffffu, // the last NaN
             0x3f800000u, // one
             0x15ae43fdu, // its shortest text "7.038531e-26" is stored as its neighbour
         }) {
        AddWithNeighbours(patterns, bits);
    }
    // The inputs of the catalogue's examples.
    for (float value : {1.1f, 98.6f, 36.6f, 25.5f, 0.1f, 2.204f, 1e30f, 1e38f, 3e38f, 12.0f}) {
        AddWithNeighbours(patterns, std::bit_cast<std::uint32_t>(value));
    }
    // Inputs with a product or quotient just beside a halfway point between two doubles, where a
    // result rounded twice (to a wider significand first) is one unit off.
    for (const char* text :
         {"3896.1", "510539", "20.5779", "-1.0880495e+18", "-1.8433786e-33", "1.9994579e-18", "-3.8143403e-36",
          "1983224.9", "758.2", "-69833.2", "1.4613526e+30", "137.73", "9.454628e+36", "1.3625347e+31", "653.904",
          "-369304", "4.2135444e-14", "42.59541", ".088"}) {
        AddWithNeighbours(patterns, std::bit_cast<std::uint32_t>(ulmero::StoreAsSingle(ulmero::ParseNumber(text))));
    }
    ExpectNoMismatch(patterns);
}

TEST(SampledSweep, ShortestTextOfAHalfwaySingleIsStoredAsItsEvenNeighbour) {
    // The double nearest 7.038531e-26 lies exactly halfway between two singles; the store step takes the
    // even one. So the sweep feeds that single nine digits instead.
    EXPECT_EQ(0x15ae43feu, std::bit_cast<std::uint32_t>(ulmero::StoreAsSingle(ulmero::ParseNumber("7.038531e-26"))));
    EXPECT_EQ("7.03853069e-26", ulmero::sweep::InputText(0x15ae43fdu).value_or(""));
}

TEST(SampledSweep, EveryPowerOfTwo) {
    std::vector<std::uint32_t> patterns;
    for (int k = -149; k <= 127; ++k) {
        AddWithNeighbours(patterns, std::bit_cast<std::uint32_t>(std::ldexp(1.0f, k)));
    }
    ExpectNoMismatch(patterns);
}

TEST(SampledSweep, EveryPowerOfTen) {
    std::vector<std::uint32_t> patterns;
    for (int k = -45; k <= 38; ++k) {
        const std::string text = "1e" + std::to_string(k);
        float nearest = 0;
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), nearest);
        ASSERT_EQ(std::errc{}, ec) << text;
        AddWithNeighbours(patterns, std::bit_cast<std::uint32_t>(nearest));
    }
    ExpectNoMismatch(patterns);
}

TEST(SampledSweep, PseudoRandomPatterns) {
    std::mt19937 random(0x5eed);
    std::vector<std::uint32_t> patterns(ULMERO_SAMPLED_PATTERNS);
    for (std::uint32_t& bits : patterns) {
        bits = static_cast<std::uint32_t>(random());
    }
    ExpectNoMismatch(patterns);
}

// The three writers on their own, on any double and single, not only those a conversion gives; and
// next to the magnitudes where the exponent form starts.
TEST(SampledSweep, WritersAgreeWithTheOracleOnAnyValue) {
    using ulmero::TextStyle;
    auto check = [](double value, std::string_view separator) {
        const float single = static_cast<float>(value);
        EXPECT_EQ(ulmero::oracle::Write(TextStyle::InvariantPadded, value, separator), ulmero::InvariantPadded(value))
            << std::hexfloat << value;
        EXPECT_EQ(ulmero::oracle::Write(TextStyle::LocaleDouble, value, separator),
                  ulmero::LocaleDouble(value, separator))
            << std::hexfloat << value;
        EXPECT_EQ(ulmero::oracle::Write(TextStyle::LocaleSingle, single, separator),
                  ulmero::LocaleSingle(single, separator))
            << std::hexfloat << single;
    };
    std::mt19937_64 random(0x5eed);
    for (int i = 0; i < 300000; ++i) {
        check(std::bit_cast<double>(random()), ulmero::sweep::SeparatorFor(static_cast<std::uint32_t>(i)));
    }
    for (double edge : {999999999999999.5, 1e15, 9999999.5, 1e7, 1e-4, 9.99999999999999950e-5, 9.99999995e-5}) {
        double value = edge;
        for (int step = 0; step < 64; ++step) {
            value = std::nextafter(value, 0.0);
        }
        for (int step = 0; step < 128; ++step) {
            check(value, ".");
            check(-value, ",");
            value = std::nextafter(value, 2 * edge);
        }
        float single = std::nextafter(std::nextafter(static_cast<float>(edge), 0.0f), 0.0f);
        for (int step = 0; step < 5; ++step) {
            check(single, "\u066b");
            single = std::nextafter(single, 2 * static_cast<float>(edge));
        }
    }
}

} // namespace
