// SPDX-License-Identifier: MIT
#include "tests/oracle/oracle.h"

#include <gmp.h>
#include <gmpxx.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace ulmero::oracle {

namespace {

using C = Conversion;
using S = TextStyle;

// The catalogue once more, each formula as the expression it is. x is the stored single widened to
// double; a constant stored as a single is written as a float widened to double, one stored as a
// double as a double literal. C++ evaluates each expression left to right, one rounding per operation
// (this file is built without contraction, so nothing is fused).
struct Row {
    Conversion id;
    double (*formula)(double x);
    bool singleResult;
    TextStyle style;
};

constexpr double F(float constant) {
    return constant;
}

// clang-format off
constexpr Row kRows[] = {
    {C::InchesToCentimeters, [](double x) { return x / 0.3937; },                   false, S::InvariantPadded},
    {C::CentimetersToInches, [](double x) { return x * 0.3937; },                   false, S::InvariantPadded},
    {C::MilesToKilometers,   [](double x) { return x / 0.62137; },                  false, S::LocaleDouble},
    {C::KilometersToMiles,   [](double x) { return x * 0.62137; },                  false, S::LocaleDouble},
    {C::InchesToMeters,      [](double x) { return x / 39.37; },                    false, S::LocaleDouble},
    {C::MetersToInches,      [](double x) { return x * 39.37; },                    false, S::LocaleDouble},
    {C::FeetToCentimeters,   [](double x) { return x * F(33); },                    true,  S::LocaleSingle},
    {C::CentimetersToFeet,   [](double x) { return x / F(33); },                    true,  S::LocaleSingle},
    {C::PoundsToKilos,       [](double x) { return x / 2.204; },                    false, S::LocaleDouble},
    {C::KilosToPounds,       [](double x) { return x * 2.204; },                    false, S::LocaleDouble},
    {C::FahrenheitToCelsius, [](double x) { return (x - F(32)) * F(5) / F(9); },    true,  S::LocaleSingle},
    {C::CelsiusToFahrenheit, [](double x) { return x * F(9) / F(5) + F(32); },      true,  S::LocaleSingle},
    {C::CelsiusToKelvin,     [](double x) { return x + F(273); },                   true,  S::LocaleSingle},
    {C::KelvinToCelsius,     [](double x) { return x - F(273); },                   true,  S::LocaleSingle},
    {C::YardsToMeters,       [](double x) { return x / 1.09; },                     false, S::LocaleDouble},
    {C::MetersToYards,       [](double x) { return x * 1.09; },                     false, S::LocaleDouble},
};
// clang-format on

constexpr bool RowsInIdentifierOrder() {
    int i = 0;
    for (const Row& row : kRows) {
        if (static_cast<int>(row.id) != i++) {
            return false;
        }
    }
    return i == static_cast<int>(kConversionCount);
}
static_assert(RowsInIdentifierOrder());

// A finite double is exactly m * 2^e with m a whole number below 2^53.
struct Binary {
    std::uint64_t m;
    int e;
};

Binary Decompose(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const int field = static_cast<int>((bits >> 52) & 0x7ff);
    if (field == 0) {
        return {fraction, -1074}; // subnormal
    }
    return {fraction | (std::uint64_t{1} << 52), field - 1075};
}

// 5^k for every k the scaling below can need: 10^s with |s| <= 15 + 1074 * log10(2) + a margin.
constexpr int kMaxPower = 360;
const std::vector<mpz_class>& PowersOfFive() {
    static const std::vector<mpz_class> powers = [] {
        std::vector<mpz_class> p(kMaxPower + 1);
        p[0] = 1;
        for (int k = 1; k <= kMaxPower; ++k) {
            p[k] = p[k - 1] * 5;
        }
        return p;
    }();
    return powers;
}

constexpr std::uint64_t kPowersOfTen[] = {1,
                                          10,
                                          100,
                                          1000,
                                          10000,
                                          100000,
                                          1000000,
                                          10000000,
                                          100000000,
                                          1000000000,
                                          10000000000,
                                          100000000000,
                                          1000000000000,
                                          10000000000000,
                                          100000000000000,
                                          1000000000000000,
                                          10000000000000000};

// Where the part below the units of a scaled value lies against one half.
enum class Rest { BelowHalf, Half, AboveHalf };

// Working integers, allocated once per thread: GMP grows them as needed and keeps the room.
struct Scratch {
    mpz_t num, den, q, r;
    Scratch() { mpz_inits(num, den, q, r, nullptr); }
    ~Scratch() { mpz_clears(num, den, q, r, nullptr); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
};

// floor(m * 2^e * 10^s) exactly, and where the rest lies. 10^s = 5^s * 2^s, so the value is
// m * 5^s * 2^(e+s): a whole number times or divided by a power of five, shifted.
std::uint64_t Scale(Binary b, int s, Rest& rest) {
    thread_local Scratch z;
    const auto& five = PowersOfFive();
    if (s > kMaxPower || -s > kMaxPower) {
        std::abort();
    }
    const int shift = b.e + s;
    mpz_set_ui(z.num, b.m);
    if (s >= 0) {
        mpz_mul(z.num, z.num, five[s].get_mpz_t());
        if (shift >= 0) { // a whole number
            mpz_mul_2exp(z.q, z.num, shift);
            rest = Rest::BelowHalf;
        } else { // divided by a power of two: the dropped bits decide
            const auto dropped = static_cast<mp_bitcnt_t>(-shift);
            mpz_tdiv_q_2exp(z.q, z.num, dropped);
            if (mpz_tstbit(z.num, dropped - 1) == 0) {
                rest = Rest::BelowHalf;
            } else {
                rest = mpz_scan1(z.num, 0) < dropped - 1 ? Rest::AboveHalf : Rest::Half;
            }
        }
    } else {
        mpz_set(z.den, five[-s].get_mpz_t());
        if (shift >= 0) {
            mpz_mul_2exp(z.num, z.num, shift);
        } else {
            mpz_mul_2exp(z.den, z.den, static_cast<mp_bitcnt_t>(-shift));
        }
        mpz_tdiv_qr(z.q, z.r, z.num, z.den);
        mpz_mul_2exp(z.r, z.r, 1);
        const int c = mpz_cmp(z.r, z.den);
        rest = c < 0 ? Rest::BelowHalf : c == 0 ? Rest::Half : Rest::AboveHalf;
    }
    if (mpz_sizeinbase(z.q, 2) > 63) {
        std::abort(); // the exponent estimate is never that far off
    }
    return mpz_get_ui(z.q);
}

// "E+07", "E-324": a sign and at least two digits.
void AppendExponent(std::string& text, int exponent) {
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    if (magnitude >= 100) {
        text += static_cast<char>('0' + magnitude / 100);
    }
    text += static_cast<char>('0' + magnitude / 10 % 10);
    text += static_cast<char>('0' + magnitude % 10);
}

} // namespace

Decimal RoundToDigits(double value, int digits) {
    const Binary b = Decompose(value);
    const int leadingBit = b.e + static_cast<int>(std::bit_width(b.m)) - 1; // 2^leadingBit <= |value|
    // floor(leadingBit * log10(2)), close to the decimal exponent; corrected below either way.
    int exponent = (leadingBit * 78913) >> 18;
    const std::uint64_t low = kPowersOfTen[digits - 1];
    const std::uint64_t high = kPowersOfTen[digits];
    Rest rest;
    std::uint64_t significand;
    for (;;) {
        significand = Scale(b, digits - 1 - exponent, rest);
        if (significand >= high) {
            ++exponent;
        } else if (significand < low) {
            --exponent;
        } else {
            break;
        }
    }
    if (rest == Rest::AboveHalf || (rest == Rest::Half && significand % 2 == 1)) {
        ++significand;
    }
    if (significand == high) { // rounded up to the next power of ten
        significand = low;
        ++exponent;
    }
    return {std::signbit(value), significand, exponent};
}

std::string Write(TextStyle style, double value, std::string_view decimalSeparator) {
    const int digits = style == TextStyle::LocaleSingle ? 7 : 15;
    const std::string_view padding = style == TextStyle::InvariantPadded ? " " : "";
    const std::string_view point = style == TextStyle::InvariantPadded ? "." : decimalSeparator;

    std::string text;
    if (std::isnan(value)) {
        return text.append(padding).append("NaN");
    }
    if (value == 0) { // negative zero too
        return text.append(padding).append("0");
    }
    text = value < 0 ? std::string("-") : std::string(padding);
    if (std::isinf(value)) {
        return text + "Infinity";
    }

    const Decimal d = RoundToDigits(value, digits);
    char digit[16];
    std::uint64_t rest = d.significand;
    for (int i = digits - 1; i >= 0; --i) {
        digit[i] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    int count = digits; // significant digits left once the trailing zeros are gone
    while (count > 1 && digit[count - 1] == '0') {
        --count;
    }

    if (d.exponent < -4 || d.exponent >= digits) {
        text += digit[0];
        if (count > 1) {
            text.append(point).append(digit + 1, count - 1);
        }
        AppendExponent(text, d.exponent);
    } else if (d.exponent >= 0) {
        const int whole = d.exponent + 1; // at most `digits`, so all of them are in `digit`
        text.append(digit, whole);
        if (count > whole) {
            text.append(point).append(digit + whole, count - whole);
        }
    } else {
        text += '0';
        text.append(point).append(static_cast<std::size_t>(-d.exponent - 1), '0').append(digit, count);
    }
    return text;
}

Result Compute(Conversion conversion, float stored) {
    const Row& row = kRows[static_cast<int>(conversion)];
    const double value = row.formula(stored);
    // Narrowing is the plain IEEE conversion to single: round to nearest even, infinities beyond.
    return {row.singleResult ? static_cast<double>(static_cast<float>(value)) : value, row.style};
}

std::string Expected(Conversion conversion, float stored, std::string_view decimalSeparator) {
    const Result result = Compute(conversion, stored);
    return Write(result.style, result.value, decimalSeparator);
}

} // namespace ulmero::oracle
