// SPDX-License-Identifier: MIT
// Reading a number from a field's text, writing a result, and shortening a result for a narrow field.
// Locale-free: the caller passes the decimal separator in.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ulmero {

// The value of the number the text begins with, blanks anywhere ignored; 0 when none. Linear time.
// "." is the only point ("1,5" -> 1); "&H"/"&O" read hexadecimal/octal, two's complement up to 16 and
// 32 bits ("&HFFFF" -> -1), the plain value when wider; beyond the double range, an infinity.
double ParseNumber(std::string_view text);

// The nearest single, as round-to-nearest gives it for values beyond the float range too.
float StoreAsSingle(double value);

enum class TextStyle {
    InvariantPadded, // " 25.4000508001016", "-2.54000508001016": sign or space, ".", 15 digits
    LocaleSingle,    // "37.77778", "298,5": regional separator, 7 digits
    LocaleDouble,    // "62.137", "22,04": regional separator, 15 digits
};

// Each rounds the exact value to its digits (ties to even), drops trailing zeros and writes -0 as 0;
// an exponent ("E+07") when the decimal exponent is below -4 or reaches the digit count.
std::string InvariantPadded(double value);
std::string LocaleSingle(float value, std::string_view decimalSeparator);
std::string LocaleDouble(double value, std::string_view decimalSeparator);

// The separator of LC_ALL, LC_NUMERIC or LANG's locale in UTF-8, without touching the process's locale;
// "." when there is none. Thread-safe while no thread changes the environment (docs/memory.md).
std::string RegionalDecimalSeparator();

// What a result field too narrow for `text` shows: never a number of another magnitude, as a cut-off
// would be. Fraction digits give way first ("6.213699…E-05"), keeping one significant digit; then the
// value in exponent form ("2.20399…E+13", a whole number taking `separator`); then the whole text.
// None for a text that is not a number. `fits` says whether a UTF-8 text fits the field.
std::optional<std::string> NumberAsShown(std::string_view text, const std::function<bool(std::string_view)>& fits,
                                         std::string_view separator);

inline constexpr std::string_view kLeftOut = "\u2026"; // "…", where NumberAsShown leaves digits out

} // namespace ulmero
