// SPDX-License-Identifier: MIT
// How Ulmero reads a number from the text of a field, writes a result back as text, and shortens a
// result for a field too narrow for it.
//
// Everything here is pure and locale-free: the only outside value is the decimal separator, which the
// caller passes in (RegionalDecimalSeparator() reads the user's one).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ulmero {

// The value of the number the text begins with; 0 when it holds none. Never fails, and reads a text of
// any length in time linear in its length.
//
// Spaces, tabs and line feeds are removed first, wherever they stand. Then:
//    ParseNumber("")            -> 0
//    ParseNumber("abc")         -> 0
//    ParseNumber(".")           -> 0
//    ParseNumber("12abc")       -> 12        // the rest of the text is ignored
//    ParseNumber("1,5")         -> 1         // "." is the only decimal point
//    ParseNumber("1.5.2")       -> 1.5
//    ParseNumber(" 1 2 3 ")     -> 123
//    ParseNumber("+.5")         -> 0.5
//    ParseNumber("2.5E-3")      -> 0.0025    // an exponent belongs to the number...
//    ParseNumber("1e+x")        -> 1         // ...when it has a digit
//    ParseNumber("-1e400")      -> -infinity // beyond the double range
//    ParseNumber("&H10")        -> 16        // "&H" hexadecimal, "&O" octal, either case
//    ParseNumber("&HFFFF")      -> -1        // up to 16 bits: two's complement
//    ParseNumber("&H8000")      -> -32768
//    ParseNumber("&H10000")     -> 65536     // up to 32 bits: two's complement
//    ParseNumber("&HFFFFFFFF")  -> -1
//    ParseNumber("&H100000000") -> 4294967296 // wider: the value itself, nearest double
//    ParseNumber("-&H10")       -> 0         // no digit after the sign
double ParseNumber(std::string_view text);

// The store and narrow steps: the nearest single. A value between the largest single and
// 2^128 - 2^103 rounds to the largest single; beyond that it becomes an infinity of its sign.
float StoreAsSingle(double value);

enum class TextStyle {
    InvariantPadded, // " 25.4000508001016", "-2.54000508001016": sign or space, ".", 15 digits
    LocaleSingle,    // "37.77778", "298,5": regional separator, 7 digits
    LocaleDouble,    // "62.137", "22,04": regional separator, 15 digits
};

// All three styles round the exact binary value to their significant digits (ties to even), drop
// trailing zeros, write "0" before the separator of a magnitude below 1, write negative zero as zero,
// and switch to an exponent when the rounded value's decimal exponent is below -4 or reaches the
// number of digits:
//    InvariantPadded(1.5e15)    -> " 1.5E+15"
//    LocaleDouble(-0.1, ".")    -> "-0.1"
//    LocaleSingle(3.3e7f, ",")  -> "3,3E+07"
//    LocaleSingle(-inf, ",")    -> "-Infinity"
//    InvariantPadded(NaN)       -> " NaN"      // no conversion gives one
std::string InvariantPadded(double value);
std::string LocaleSingle(float value, std::string_view decimalSeparator);
std::string LocaleDouble(double value, std::string_view decimalSeparator);

// The decimal separator of the user's regional settings (LC_ALL, then LC_NUMERIC, then LANG), in
// UTF-8 whatever the locale's charset ("\u066b" for ps_AF.GB18030 too), read without touching the
// process's locale. "." when the locale is unset, not installed or malformed, or when its separator
// cannot be converted to UTF-8. The settings are read at every call; the locale is loaded again only
// when the name they give, or LOCPATH, has changed since the last call. Safe to call from any thread
// while no thread changes the environment.
std::string RegionalDecimalSeparator();

// What a result field shows of a number that is wider than the field: never a number of another
// magnitude. `fits` says whether a UTF-8 text fits the field.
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
// 2. Where that would take digits before the separator, the same value with an exponent written as the
//    result styles write theirs, its mantissa shortened as in 1:
//        "22039999620841.5"      -> "2.20399…E+13"
//        " 393699994878388"      -> " 3.93699…E+14"
//        " 100000000000000"      -> " 1E+14"       (trailing zeros are exact: nothing is left out)
//    Only the digits move: nothing is rounded. A whole number has no separator of its own to write the
//    mantissa with; it takes `separator`, the regional one, so that "3,93699…E+14" cannot read as
//    thousands in a locale whose separator is ",".
// 3. Where even that does not fit (never in the layout's fields), the whole text, which the field shows
//    in a smaller font.
//
// The text itself where it fits. A number here is what the result styles write, with any separator of
// one character: a leading space or sign, digits, a separator and digits, an exponent ("E-05",
// "e+300"); also with no digit after the separator, as a person editing the field may leave it
// ("22039999620841."). For any other text ("Infinity", "NaN", words typed into the field) that does not
// fit, none: the field cuts it off at its right edge with a mark.
std::optional<std::string> NumberAsShown(std::string_view text, const std::function<bool(std::string_view)>& fits,
                                         std::string_view separator);

inline constexpr std::string_view kLeftOut = "\u2026"; // "…", where NumberAsShown leaves digits out

} // namespace ulmero
