// SPDX-License-Identifier: MIT
#include "tests/oracle/oracle.h"

#include <gmp.h>
#include <gmpxx.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace ulmero::oracle {

namespace {

using C = Conversion;
using S = TextStyle;

// Whole numbers of 64 bits into and out of GMP through its limbs, whole where a limb or unsigned long
// has 32 bits.
static_assert(GMP_NAIL_BITS == 0 && 64 % GMP_NUMB_BITS == 0);
constexpr int kLimbsPerWhole = 64 / GMP_NUMB_BITS;

void SetWhole(mpz_t z, std::uint64_t value) {
    mp_limb_t* limbs = mpz_limbs_write(z, kLimbsPerWhole);
    for (int i = 0; i < kLimbsPerWhole; ++i) {
        limbs[i] = static_cast<mp_limb_t>(value >> (i * GMP_NUMB_BITS % 64));
    }
    mpz_limbs_finish(z, kLimbsPerWhole); // drops the high zero limbs
}
std::uint64_t GetWhole(const mpz_t z) {
    if (mpz_sgn(z) < 0 || mpz_size(z) > kLimbsPerWhole) {
        std::abort();
    }
    std::uint64_t value = 0;
    for (int i = 0; i < static_cast<int>(mpz_size(z)); ++i) {
        value |= static_cast<std::uint64_t>(mpz_getlimbn(z, i)) << (i * GMP_NUMB_BITS % 64);
    }
    return value;
}
// The number of bits of |z|, 0 for zero.
long Bits(const mpz_t z) {
    const auto size = static_cast<long>(mpz_size(z));
    return size == 0 ? 0 : (size - 1) * GMP_NUMB_BITS + static_cast<long>(std::bit_width(mpz_getlimbn(z, size - 1)));
}

// A finite double is exactly (-1)^negative * m * 2^e with m a whole number below 2^53.
struct Binary {
    bool negative;
    std::uint64_t m;
    int e;
};

Binary Decompose(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const int field = static_cast<int>((bits >> 52) & 0x7ff);
    if (field == 0) {
        return {negative, fraction, -1074}; // subnormal
    }
    return {negative, fraction | (std::uint64_t{1} << 52), field - 1075};
}

// An IEEE 754 binary format: significand bits with the leading one, and the exponents of the last
// place of the subnormals and of the largest finite value.
struct Format {
    int precision;
    int lowest;
    int highest;
    int bias;
    int width;
};
constexpr Format kDouble{53, -1074, 971, 1023, 64};
constexpr Format kSingle{24, -149, 104, 127, 32};

// Working integers, allocated once per thread: GMP grows them as needed and keeps the room.
struct Scratch {
    mpz_t num, den, q, r;
    Scratch() { mpz_inits(num, den, q, r, nullptr); }
    ~Scratch() { mpz_clears(num, den, q, r, nullptr); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
};
Scratch& Work() {
    thread_local Scratch z;
    return z;
}

// The bits of the value nearest (-1)^negative * (whole + rest) * 2^exponent in `format`, ties to even,
// infinity beyond its range. rest is 0 unless `inexact`, and then lies strictly between 0 and 1.
// `whole` is consumed.
std::uint64_t Round(bool negative, mpz_t whole, long exponent, bool inexact, const Format& format) {
    const std::uint64_t sign = static_cast<std::uint64_t>(negative) << (format.width - 1);
    if (mpz_sgn(whole) == 0 && !inexact) {
        return sign;
    }
    const long size = Bits(whole);
    long last = std::max(exponent + size - format.precision, static_cast<long>(format.lowest));
    std::uint64_t significand;
    if (last <= exponent) { // every bit is kept
        if (inexact) {
            std::abort(); // the quotients below carry more bits than a format keeps
        }
        mpz_mul_2exp(whole, whole, static_cast<mp_bitcnt_t>(exponent - last));
        significand = GetWhole(whole);
    } else {
        const auto dropped = static_cast<mp_bitcnt_t>(last - exponent);
        const bool half = mpz_tstbit(whole, dropped - 1) != 0;
        const bool belowHalf = inexact || (mpz_sgn(whole) != 0 && mpz_scan1(whole, 0) < dropped - 1);
        mpz_tdiv_q_2exp(whole, whole, dropped);
        significand = GetWhole(whole);
        if (half && (belowHalf || significand % 2 == 1)) {
            ++significand;
        }
        if (significand >> format.precision != 0) { // rounded up to the next power of two
            significand >>= 1;
            ++last;
        }
    }
    const std::uint64_t fieldMax = 2 * static_cast<std::uint64_t>(format.bias) + 1;
    const int fractionBits = format.precision - 1;
    if (last > format.highest) {
        return sign | fieldMax << fractionBits;
    }
    const std::uint64_t field =
        significand >> fractionBits != 0 ? static_cast<std::uint64_t>(last + fractionBits + format.bias) : 0;
    return sign | field << fractionBits | (significand & ((std::uint64_t{1} << fractionBits) - 1));
}

double RoundToDouble(bool negative, mpz_t whole, long exponent, bool inexact) {
    return std::bit_cast<double>(Round(negative, whole, exponent, inexact, kDouble));
}

// whole * 2^exponent / divisor, rounded once to double: the quotient is taken to at least 55 bits,
// and a remainder only says that the value lies above those bits.
double RoundedQuotient(bool negative, mpz_t whole, long exponent, const mpz_t divisor) {
    Scratch& z = Work();
    const long extra = std::max(0L, 55 + Bits(divisor) - Bits(whole));
    mpz_mul_2exp(whole, whole, static_cast<mp_bitcnt_t>(extra));
    mpz_tdiv_qr(z.q, z.r, whole, divisor);
    return RoundToDouble(negative, z.q, exponent - extra, mpz_sgn(z.r) != 0);
}

// The double nearest a decimal constant written "digits.digits".
double NearestDouble(std::string_view text) {
    mpz_class digits;
    mpz_class five;
    std::string whole(text);
    const std::size_t point = whole.find('.');
    const long places = point == std::string::npos ? 0 : static_cast<long>(whole.size() - point - 1);
    if (point != std::string::npos) {
        whole.erase(point, 1);
    }
    digits.set_str(whole, 10);
    mpz_ui_pow_ui(five.get_mpz_t(), 5, static_cast<unsigned long>(places));
    // digits / 10^places = digits * 2^-places / 5^places
    return RoundedQuotient(false, digits.get_mpz_t(), -places, five.get_mpz_t());
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

double Negated(double value) {
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(value) ^ (std::uint64_t{1} << 63));
}
double Signed(bool negative, double magnitude) {
    return negative ? Negated(magnitude) : magnitude;
}

} // namespace

double Add(double x, double y) {
    if (std::isnan(x) || std::isnan(y)) {
        return kNaN;
    }
    if (std::isinf(x) || std::isinf(y)) {
        if (std::isinf(x) && std::isinf(y) && std::signbit(x) != std::signbit(y)) {
            return kNaN;
        }
        return std::isinf(x) ? x : y;
    }
    const Binary p = Decompose(x);
    const Binary q = Decompose(y);
    if (p.m == 0 && q.m == 0) { // -0 + -0 is -0, any other sum of zeros +0
        return Signed(p.negative && q.negative, 0.0);
    }
    Scratch& z = Work();
    const int low = std::min(p.e, q.e);
    SetWhole(z.num, p.m);
    mpz_mul_2exp(z.num, z.num, static_cast<mp_bitcnt_t>(p.e - low));
    if (p.negative) {
        mpz_neg(z.num, z.num);
    }
    SetWhole(z.den, q.m);
    mpz_mul_2exp(z.den, z.den, static_cast<mp_bitcnt_t>(q.e - low));
    if (q.negative) {
        mpz_neg(z.den, z.den);
    }
    mpz_add(z.num, z.num, z.den);
    const bool negative = mpz_sgn(z.num) < 0; // an exact zero is +0
    mpz_abs(z.num, z.num);
    return RoundToDouble(negative, z.num, low, false);
}

double Subtract(double x, double y) {
    return Add(x, Negated(y));
}

double Multiply(double x, double y) {
    const bool negative = std::signbit(x) != std::signbit(y);
    if (std::isnan(x) || std::isnan(y)) {
        return kNaN;
    }
    if (std::isinf(x) || std::isinf(y)) {
        return x == 0 || y == 0 ? kNaN : Signed(negative, kInfinity);
    }
    const Binary p = Decompose(x);
    const Binary q = Decompose(y);
    Scratch& z = Work();
    SetWhole(z.num, p.m);
    SetWhole(z.den, q.m);
    mpz_mul(z.num, z.num, z.den);
    return RoundToDouble(negative, z.num, p.e + q.e, false);
}

double Divide(double x, double y) {
    const bool negative = std::signbit(x) != std::signbit(y);
    if (std::isnan(x) || std::isnan(y) || (std::isinf(x) && std::isinf(y)) || (x == 0 && y == 0)) {
        return kNaN;
    }
    if (std::isinf(x) || y == 0) {
        return Signed(negative, kInfinity);
    }
    if (std::isinf(y) || x == 0) {
        return Signed(negative, 0.0);
    }
    const Binary p = Decompose(x);
    const Binary q = Decompose(y);
    Scratch& z = Work();
    SetWhole(z.num, p.m);
    SetWhole(z.den, q.m);
    return RoundedQuotient(negative, z.num, static_cast<long>(p.e) - q.e, z.den);
}

float NearestSingle(double value) {
    if (std::isnan(value) || std::isinf(value) || value == 0) {
        return static_cast<float>(value); // exact for these
    }
    const Binary b = Decompose(value);
    Scratch& z = Work();
    SetWhole(z.num, b.m);
    const auto bits = static_cast<std::uint32_t>(Round(b.negative, z.num, b.e, false, kSingle));
    return std::bit_cast<float>(bits);
}

namespace {

// A double whose four operations are those above.
struct Binary64 {
    double value;
};
Binary64 operator+(Binary64 a, Binary64 b) {
    return {Add(a.value, b.value)};
}
Binary64 operator-(Binary64 a, Binary64 b) {
    return {Subtract(a.value, b.value)};
}
Binary64 operator*(Binary64 a, Binary64 b) {
    return {Multiply(a.value, b.value)};
}
Binary64 operator/(Binary64 a, Binary64 b) {
    return {Divide(a.value, b.value)};
}

// The catalogue once more, each formula as the expression it is, evaluated left to right with one
// rounding to double per operation. x is the stored single; a constant stored as a single is written
// as a float, one stored as a double as the double nearest its decimal text.
using B = Binary64;

B F(float constant) {
    return {constant};
}

const B k0_3937{NearestDouble("0.3937")};
const B k0_62137{NearestDouble("0.62137")};
const B k39_37{NearestDouble("39.37")};
const B k2_204{NearestDouble("2.204")};
const B k1_09{NearestDouble("1.09")};

struct Row {
    Conversion id;
    B (*formula)(B x);
    bool singleResult;
    TextStyle style;
};

// clang-format off
constexpr Row kRows[] = {
    {C::InchesToCentimeters, [](B x) { return x / k0_3937; },                    false, S::InvariantPadded},
    {C::CentimetersToInches, [](B x) { return x * k0_3937; },                    false, S::InvariantPadded},
    {C::MilesToKilometers,   [](B x) { return x / k0_62137; },                   false, S::LocaleDouble},
    {C::KilometersToMiles,   [](B x) { return x * k0_62137; },                   false, S::LocaleDouble},
    {C::InchesToMeters,      [](B x) { return x / k39_37; },                     false, S::LocaleDouble},
    {C::MetersToInches,      [](B x) { return x * k39_37; },                     false, S::LocaleDouble},
    {C::FeetToCentimeters,   [](B x) { return x * F(33); },                      true,  S::LocaleSingle},
    {C::CentimetersToFeet,   [](B x) { return x / F(33); },                      true,  S::LocaleSingle},
    {C::PoundsToKilos,       [](B x) { return x / k2_204; },                     false, S::LocaleDouble},
    {C::KilosToPounds,       [](B x) { return x * k2_204; },                     false, S::LocaleDouble},
    {C::FahrenheitToCelsius, [](B x) { return (x - F(32)) * F(5) / F(9); },      true,  S::LocaleSingle},
    {C::CelsiusToFahrenheit, [](B x) { return x * F(9) / F(5) + F(32); },        true,  S::LocaleSingle},
    {C::CelsiusToKelvin,     [](B x) { return x + F(273); },                     true,  S::LocaleSingle},
    {C::KelvinToCelsius,     [](B x) { return x - F(273); },                     true,  S::LocaleSingle},
    {C::YardsToMeters,       [](B x) { return x / k1_09; },                      false, S::LocaleDouble},
    {C::MetersToYards,       [](B x) { return x * k1_09; },                      false, S::LocaleDouble},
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

// floor(m * 2^e * 10^s) exactly, and where the rest lies. 10^s = 5^s * 2^s, so the value is
// m * 5^s * 2^(e+s): a whole number times or divided by a power of five, shifted.
std::uint64_t Scale(Binary b, int s, Rest& rest) {
    Scratch& z = Work();
    const auto& five = PowersOfFive();
    if (s > kMaxPower || -s > kMaxPower) {
        std::abort();
    }
    const int shift = b.e + s;
    SetWhole(z.num, b.m);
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
    if (Bits(z.q) > 63) {
        std::abort(); // the exponent estimate is never that far off
    }
    return GetWhole(z.q);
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
    const double value = row.formula(F(stored)).value;
    return {row.singleResult ? NearestSingle(value) : value, row.style};
}

std::string Expected(Conversion conversion, float stored, std::string_view decimalSeparator) {
    const Result result = Compute(conversion, stored);
    return Write(result.style, result.value, decimalSeparator);
}

} // namespace ulmero::oracle
