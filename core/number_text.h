// SPDX-License-Identifier: MIT
// How Ulmero reads a number from the text of a field and writes a result back as text.
//
// Everything here is pure and locale-free: the only outside value is the decimal separator, which the
// caller passes in (RegionalDecimalSeparator() reads the user's one).
#pragma once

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

} // namespace ulmero
