// SPDX-License-Identifier: MIT
// A second, deliberately different account of what every conversion must give, used only to check the
// core. It shares nothing with the core but the names of the conversions and styles: the formulas are
// written out again as plain expressions, and both their steps and the result texts come from exact
// integer arithmetic (GMP), not from the machine's floating point or the standard library's formatting.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/conversions.h"

namespace ulmero::oracle {

// IEEE 754 double arithmetic worked out in whole numbers: the exact result of x + y, x - y, x * y or
// x / y rounded once to the nearest double, ties to even, infinity beyond the range; NaN, infinities
// and signed zeros as IEEE 754 gives them.
double Add(double x, double y);
double Subtract(double x, double y);
double Multiply(double x, double y);
double Divide(double x, double y);

// The single nearest a double, the same way.
float NearestSingle(double value);

// |value| rounded to `digits` significant decimal digits, ties to even:
// |value| ~ significand * 10^(exponent - digits + 1), 10^(digits-1) <= significand < 10^digits.
// `exponent` is the decimal exponent of the rounded value (999999999999999.5 to 15 digits gives
// significand 100000000000000, exponent 15). For a finite, non-zero value.
struct Decimal {
    bool negative = false;
    std::uint64_t significand = 0;
    int exponent = 0;
};
Decimal RoundToDigits(double value, int digits);

// The text of a result in a style, from its exact value: LocaleSingle takes a single widened to double.
std::string Write(TextStyle style, double value, std::string_view decimalSeparator);

// The result text of a conversion for a stored single.
std::string Expected(Conversion conversion, float stored, std::string_view decimalSeparator);

// The result of a conversion before it is written, and the style it is written in.
struct Result {
    double value; // a single result is a single widened to double
    TextStyle style;
};
Result Compute(Conversion conversion, float stored);

} // namespace ulmero::oracle
