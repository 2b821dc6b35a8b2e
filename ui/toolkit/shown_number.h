// SPDX-License-Identifier: MIT
// What a result field shows of a number that is wider than the field: never a number of another
// magnitude. Plain logic on UTF-8 texts, without Qt; the field says what fits it.
//
// A field that shows a text from its start and cuts it off at its right edge turns 6.21369984302873E-05
// into "6.21369984302" and 22039999620841.5 into "220399996208": numbers a hundred thousand times too
// large and a hundred times too small. Instead, where the whole text does not fit:
//
// 1. The mantissa's last digits give way, marked "…", and the exponent stays in sight:
//        "6.21369984302873E-05"  -> "6.213699…E-05"
//        " 31.750063500127"      -> " 31.75006…"
//        "0.000123456789012345"  -> "0.0001234…"
//    At least one digit after the separator stays, so that the mark never stands where digits before
//    the separator could be missing, and at least one significant digit ("0.000…" would read as nought).
// 2. Where that would take digits before the separator, the same value with an exponent, written as
//    the result styles write theirs, its mantissa shortened as in 1:
//        "22039999620841.5"      -> "2.20399…E+13"
//        " 393699994878388"      -> " 3.93699…E+14"
//        " 100000000000000"      -> " 1E+14"       (trailing zeros are exact: nothing is left out)
//    Only the digits move: nothing is rounded. A whole number has no separator of its own to write the
//    mantissa with; it takes the one given, the regional one, so that "3,93699…E+14" cannot read as
//    thousands in a locale whose separator is ",".
// 3. Where even that does not fit (never in the layout's fields), the whole text in a smaller font.
//
// A number here is what the result styles write, with any separator of one character: a leading space
// or sign, digits, a separator and digits, an exponent ("E-05", "e+300"); also with no digit after the
// separator, as a person editing the field may leave it ("22039999620841."). Any other text ("Infinity",
// "NaN", words typed into the field) is not, and the field cuts it off at its right edge with a mark.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ulmero::toolkit {

struct ShownNumber {
    enum class Way {
        Whole,      // the whole text fits
        Shortened,  // `text` shows in the field's font, shortened or with an exponent
        Smaller,    // the whole text shows, in a smaller font
        NotANumber, // the text is not a number as results are written
    };
    Way way;
    std::string text; // what shows: the text itself, but where shortened
};

inline constexpr std::string_view kLeftOut = "\u2026"; // "…", where digits are left out

// `fits` says whether a text fits the field in the field's own font; `separator` is the decimal
// separator that a whole number's exponent form is written with.
ShownNumber NumberAsShown(std::string_view text, const std::function<bool(std::string_view)>& fits,
                          std::string_view separator);

} // namespace ulmero::toolkit
