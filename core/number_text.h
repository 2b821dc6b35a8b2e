// SPDX-License-Identifier: MIT
// Reading and writing the fields' numbers; locale-free: the caller passes the decimal separator.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ulmero {

// The leading number, blanks ignored: "1 2abc" -> 12, "1,5" -> 1, "x" -> 0, "&HFFFF" -> -1, "1e999" -> inf.
double ParseNumber(std::string_view text);

// Round to nearest, also beyond the float range.
float StoreAsSingle(double value);

enum class TextStyle {
    InvariantPadded, // " 25.4000508001016", "-2.54000508001016"
    LocaleSingle,    // "37.77778", "298,5"
    LocaleDouble,    // "62.137", "22,04" (15 digits)
};

// Exact value rounded ties-to-even, no trailing zeros, -0 as 0; "1E+07", "1E-05" out of range.
std::string InvariantPadded(double value);
std::string LocaleSingle(float value, std::string_view decimalSeparator);
std::string LocaleDouble(double value, std::string_view decimalSeparator);

// From LC_ALL, LC_NUMERIC or LANG without setlocale; "." if none (docs/memory.md).
std::string RegionalDecimalSeparator();

// A result shortened, never to another magnitude: "6.213699…E-05", "2.20399…E+13"; none if not a number.
std::optional<std::string> NumberAsShown(std::string_view text, const std::function<bool(std::string_view)>& fits,
                                         std::string_view separator);

inline constexpr std::string_view kLeftOut = "\u2026"; // "…"

} // namespace ulmero
