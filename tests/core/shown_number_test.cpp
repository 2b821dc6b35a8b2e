// SPDX-License-Identifier: MIT
// What a result field shows of a number wider than itself: the rule alone, with fields measured in
// characters (each character one unit wide, the mark "…" too, unless a case says otherwise).
#include "core/number_text.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>

namespace {

using ulmero::kLeftOut;
using ulmero::NumberAsShown;

enum class Way {
    Whole,      // the whole text fits
    Shortened,  // shortened, or with an exponent, in the field's font
    Smaller,    // the whole text, for the field to show in a smaller font
    NotANumber, // not a number as results are written: none
};

// Units of a UTF-8 text: one for each character, `mark` for "…".
std::size_t Width(std::string_view text, std::size_t mark = 1) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, kLeftOut.size()) == kLeftOut) {
            units += mark;
            i += kLeftOut.size() - 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U) {
            ++units; // the first byte of a character
        }
    }
    return units;
}

struct Case {
    std::string_view text;
    std::size_t room; // units the field holds
    Way way;
    std::string_view shown = {}; // for Shortened only
    std::string_view separator = ".";
    std::size_t mark = 1;
};

// clang-format off
const Case kCases[] = {
    // Whatever fits shows whole: the empty text, a word, the separator of any locale.
    {"",                       0,  Way::Whole},
    {" 31.750063500127",       16, Way::Whole},
    {"-Infinity",              9,  Way::Whole},
    {"298,5",                  5,  Way::Whole},
    // The exponent stays in sight; the mantissa's last digits give way, marked. The inches to
    // centimeters style's leading space is a character like any other.
    {"6.21369984302873E-05",   12, Way::Shortened,  "6.21369…E-05"},
    {" 6.21369984302873E-05",  12, Way::Shortened,  " 6.2136…E-05"},
    {"-1.60934707723007E+37",  13, Way::Shortened,  "-1.60934…E+37"},
    {"4.94065645841247E-324",  10, Way::Shortened,  "4.94…E-324"},
    {"3,030303E-06",           10, Way::Shortened,  "3,030…E-06"},
    // Numbers without an exponent keep every digit before the separator.
    {" 31.750063500127",       12, Way::Shortened,  " 31.7500635…"},
    {"-2.54000508001016",      8,  Way::Shortened,  "-2.5400…"},
    {"37,77778",               5,  Way::Shortened,  "37,7…"},
    {"12\u066B345678",         5,  Way::Shortened,  "12\u066B3…"},   // the Arabic decimal separator
    {"+5.255",                 5,  Way::Shortened,  "+5.2…"},
    // At least one significant digit, so that a small number never reads as nought.
    {"0.000123456789012345",   10, Way::Shortened,  "0.0001234…"},
    {"-0.000123456789012345",  8,  Way::Shortened,  "-0.0001…"},
    {"0.00000000000000000",    5,  Way::Shortened,  "0.00…"},        // nought, and nought it reads
    // Where digits before the separator would go, the same value with an exponent. A whole number
    // takes the separator given; trailing zeros are exact and go without a mark.
    {"22039999620841.5",       12, Way::Shortened,  "2.20399…E+13"},
    {" 393699994878388",       12, Way::Shortened,  " 3.9369…E+14"},
    {" 393699994878388",       12, Way::Shortened,  " 3,9369…E+14",  ","},
    {"-393699994878388",       12, Way::Shortened,  "-3\u066B9369…E+14", "\u066B"},
    {" 100000000000000",       12, Way::Shortened,  " 1E+14"},
    {"1234567890123.45",       12, Way::Shortened,  "1.23456…E+12"},
    {"0.000000000000000001234",10, Way::Shortened,  "1.234E-18"},
    {"123456789012345678901234567890", 12, Way::Shortened, "1.23456…E+29"},
    {"12345.6e+5",             8,  Way::Shortened,  "1.2…e+09"},
    {"22039999620841.",        12, Way::Shortened,  "2.20399…E+13"},   // as a person may leave it
    // Where even that does not fit, the whole text shows smaller.
    {" 6.21369984302873E-05",  8,  Way::Smaller},                    // " 6.2…E-05" is nine
    {"-0.000123456789012345",  7,  Way::Smaller},
    {"1E+37",                  4,  Way::Smaller},
    {"1.5e+300",               7,  Way::Smaller},                    // one digit after the point stays
    {"0.00000000000000000",    3,  Way::Smaller},
    {"12.",                    2,  Way::Smaller},
    {"1E+99999999999",         5,  Way::Smaller},                    // typed: beyond any exponent form
    // The mark's width counts: with one three units wide, fewer digits go with it.
    {" 31.750063500127",       12, Way::Shortened,  " 31.75006…",    ".", 3},
    {"1234567890123.45",       12, Way::Shortened,  "1.234…E+12",    ".", 3},
    {"1234567890123.45",       9,  Way::Smaller,    {},              ".", 3},
    // Anything else is not a number as results are written.
    {" Infinity",              5,  Way::NotANumber},
    {"NaN",                    2,  Way::NotANumber},
    {"12 kept",                5,  Way::NotANumber},
    {"1.5.2",                  4,  Way::NotANumber},
    {".5",                     1,  Way::NotANumber},
    {"1E",                     1,  Way::NotANumber},
    {"1E+5x",                  4,  Way::NotANumber},
    {"12abc34",                5,  Way::NotANumber},
    {"12\xC3",                 2,  Way::NotANumber},                 // a broken UTF-8 sequence
    {"- 5",                    2,  Way::NotANumber},
};
// clang-format on

TEST(ShownNumber, ReadsAsTheRightNumberInAnyRoom) {
    for (const Case& c : kCases) {
        const auto fits = [&](std::string_view shown) { return Width(shown, c.mark) <= c.room; };
        const std::optional<std::string> shown = NumberAsShown(c.text, fits, c.separator);
        const std::string what = "\"" + std::string(c.text) + "\" in " + std::to_string(c.room);
        const Way way = !shown             ? Way::NotANumber
                        : *shown != c.text ? Way::Shortened
                        : fits(c.text)     ? Way::Whole
                                           : Way::Smaller;
        EXPECT_EQ(way, c.way) << what;
        if (shown) {
            EXPECT_EQ(*shown, c.way == Way::Shortened ? c.shown : c.text) << what;
        }
        if (const std::size_t mark = c.shown.find(kLeftOut); mark != std::string_view::npos) {
            // The most digits that fit: one more would not.
            std::string longer(c.shown);
            longer.insert(mark, "0");
            EXPECT_FALSE(fits(longer)) << what;
        }
    }
}

} // namespace
