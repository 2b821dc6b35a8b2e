// SPDX-License-Identifier: MIT
// The oracle checked on its own, against texts worked out by hand and against a slow rational
// rounding, so that an agreement between it and the core means something.
#include "tests/oracle/oracle.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>

namespace {

using ulmero::Conversion;
using ulmero::TextStyle;
using ulmero::oracle::Expected;
using ulmero::oracle::RoundToDigits;
using ulmero::oracle::Write;
using C = Conversion;

constexpr double kInf = std::numeric_limits<double>::infinity();

// The double nearest each decimal constant is the exact value the catalogue lists.
TEST(Oracle, DoubleConstantsHaveTheirExactValues) {
    struct Case {
        double constant;
        const char* exact;
    };
    const Case cases[] = {
        {0.3937, "0.393699999999999994404475955889211036264896392822265625"},
        {0.62137, "0.6213699999999999779021209178608842194080352783203125"},
        {39.37, "39.36999999999999744204615126363933086395263671875"},
        {2.204, "2.204000000000000181188397618825547397136688232421875"},
        {1.09, "1.0900000000000000799360577730112709105014801025390625"},
    };
    // The expansion of a double ends, so each text can be compared exactly: "1.09000…" without its
    // point is a whole number over ten to the count of places behind the point.
    for (const Case& c : cases) {
        const std::string exact = c.exact;
        const std::size_t point = exact.find('.');
        const std::string digits = exact.substr(0, point) + exact.substr(point + 1);
        mpz_class scale;
        mpz_ui_pow_ui(scale.get_mpz_t(), 10, exact.size() - point - 1);
        mpq_class expected(mpz_class(digits, 10), scale);
        // The digits end in 5 and the scale is a power of ten, so the two share a factor, and GMP
        // compares rationals correctly only in lowest terms.
        expected.canonicalize();
        // A rational built from a double holds its exact value, so no tolerance is needed here.
        EXPECT_EQ(mpq_class(c.constant), expected) << c.exact;
    }
}

// The rounding done slowly with rationals: find the decimal exponent by comparing with powers of ten,
// scale, and look at the fraction.
ulmero::oracle::Decimal SlowRound(double value, int digits) {
    // The value must be finite and not zero: a rational has no infinity or NaN, and for zero the
    // second loop below would never end. The sign is dropped here and taken from the value again
    // at the return.
    const mpq_class exact = abs(mpq_class(value));
    int exponent = 0;
    // A negative k gives a true fraction, tenTo(-3) being 1/1000, so no power of ten is ever
    // rounded.
    auto tenTo = [](int k) {
        mpz_class p;
        mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(k)));
        return k >= 0 ? mpq_class(p) : mpq_class(mpz_class(1), p);
    };
    // At most one of the two loops moves, and afterwards 10^exponent <= exact < 10^(exponent+1).
    // 0.5 skips this one and takes a single step down in the next, to exponent -1, since 0.1 <=
    // 0.5 < 1.
    while (exact >= tenTo(exponent + 1)) {
        ++exponent;
    }
    while (exact < tenTo(exponent)) {
        --exponent;
    }
    // The scaled value has exactly `digits` digits before its point. 164.3829345703125 to 15
    // digits has exponent 2 and is scaled by 10^12 to 164382934570312.5; the fraction is one half
    // and the whole part even, so it stays 164382934570312.
    const mpq_class scaled = exact * tenTo(digits - 1 - exponent);
    mpz_class whole = scaled.get_num() / scaled.get_den();
    const mpq_class fraction = scaled - mpq_class(whole);
    if (fraction > mpq_class(1, 2) || (fraction == mpq_class(1, 2) && whole % 2 != 0)) {
        ++whole;
    }
    mpz_class high;
    mpz_ui_pow_ui(high.get_mpz_t(), 10, static_cast<unsigned long>(digits));
    // A carry can add a digit. 9999999.5 to 7 digits is a tie on the odd 9999999 and goes up to
    // 10000000, which is stored as 1000000 with the exponent raised from 6 to 7.
    if (whole == high) {
        whole /= 10;
        ++exponent;
    }
    return {std::signbit(value), std::stoull(whole.get_str()), exponent}; // unsigned long may have 32 bits
}

// RoundToDigits starts from an estimated exponent and works with shifted integers, SlowRound with
// plain rationals, so the two reach the same three fields by separate ways. The fixed seed makes a
// failure repeatable.
TEST(Oracle, RoundsLikeExactRationalArithmetic) {
    std::mt19937_64 random(20240601);
    auto check = [](double value) {
        // Neither rounding is defined for these. Random patterns and the neighbours taken below do
        // produce them: the one next to 0x1p-1074 towards zero is zero, and the one above the
        // largest double is infinity.
        if (value == 0 || !std::isfinite(value)) {
            return;
        }
        // The two precisions Write asks for: 7 for LocaleSingle, 15 for the other styles.
        for (int digits : {7, 15}) {
            const auto fast = RoundToDigits(value, digits);
            const auto slow = SlowRound(value, digits);
            // A failed ASSERT leaves only this lambda, so the remaining values are still checked.
            ASSERT_EQ(slow.significand, fast.significand) << std::hexfloat << value << " digits " << digits;
            ASSERT_EQ(slow.exponent, fast.exponent) << std::hexfloat << value << " digits " << digits;
            ASSERT_EQ(slow.negative, fast.negative) << std::hexfloat << value;
        }
    };
    for (int i = 0; i < 20000; ++i) {
        // Random bits rather than random numbers spread the values over all exponents, subnormals
        // included.
        const double value = std::bit_cast<double>(random());
        check(value);
    }
    // Exact ties at the last digit, powers of ten and their neighbours, the ends of the range.
    for (double value : {164.3829345703125, 0.5, 2.5, 1e15, 999999999999999.5, 9999999.5, 1e-5, 0x1p-1074,
                         std::numeric_limits<double>::max(), 0x1p-1022, 0x1p-149, 3.4028234663852886e38}) {
        check(value);
        check(std::nextafter(value, 0.0));
        check(std::nextafter(value, kInf));
    }
    for (int k = -320; k <= 308; ++k) {
        // It does not matter whether pow hits the nearest double to the power of ten: both
        // roundings take the double it returns as their exact input. The lowest powers are
        // subnormal.
        const double power = std::pow(10.0, k);
        check(power);
        check(std::nextafter(power, 0.0));
        check(std::nextafter(power, kInf));
    }
}

// The nearest value of `precision` significant bits to an exact rational, done slowly: scaled by
// powers of two until that many bits stand before the point, then the fraction compared with one half.
double SlowNearest(const mpq_class& exact, int precision, int lowest, int highest) {
    // A rational has no negative zero, so this gives +0 whatever the operands were. The callers
    // compare with ==, for which the two zeros are equal.
    if (exact == 0) {
        return 0;
    }
    const mpq_class magnitude = abs(exact);
    // The exact magnitude / 2^e. GMP's shifts take an unsigned count, hence the two branches.
    auto scaled = [&](long e) {
        mpq_class q = magnitude;
        if (e >= 0) {
            mpq_div_2exp(q.get_mpq_t(), q.get_mpq_t(), static_cast<mp_bitcnt_t>(e));
        } else {
            mpq_mul_2exp(q.get_mpq_t(), q.get_mpq_t(), static_cast<mp_bitcnt_t>(-e));
        }
        return q;
    };
    mpz_class top = 1;
    top <<= precision;
    // The bit lengths fix the exponent to within one, and the loops settle it. For 3 with 24 bits,
    // e starts at 2 - 1 - 24 = -23, and 3 * 2^23 is not below 2^24, so e becomes -22.
    long e = static_cast<long>(mpz_sizeinbase(magnitude.get_num_mpz_t(), 2)) -
             static_cast<long>(mpz_sizeinbase(magnitude.get_den_mpz_t(), 2)) - precision;
    while (scaled(e) >= top) {
        ++e;
    }
    while (e > lowest && scaled(e) < top / 2) {
        --e;
    }
    // Below the normal range the last place stays at `lowest` and fewer bits are kept. As a
    // single, 0x1.8p-150 is 0.75 of the last place and rounds to 0x1p-149, while 0x1p-150 is a tie
    // and goes to zero.
    e = std::max<long>(e, lowest);
    const mpq_class q = scaled(e);
    mpz_class whole = q.get_num() / q.get_den();
    const mpq_class fraction = q - mpq_class(whole);
    if (fraction > mpq_class(1, 2) || (fraction == mpq_class(1, 2) && whole % 2 != 0)) {
        ++whole;
    }
    // The round-up may reach 2^precision, one bit too many. This must come before the range check:
    // as a single, 0x1.ffffffp127 scales to 2^24 - 0.5, rounds to 2^24, and only then has e = 105,
    // above 104, which means infinity.
    if (whole == top) {
        whole /= 2;
        ++e;
    }
    const double result = e > highest ? kInf : std::ldexp(whole.get_d(), static_cast<int>(e)); // both exact
    return exact < 0 ? -result : result;
}

// Each pair goes through all four operations, and x also through NearestSingle, against the exact
// rational result rounded once by SlowNearest.
TEST(Oracle, ArithmeticRoundsTheExactResultOnce) {
    std::mt19937_64 random(26);
    auto check = [](double x, double y) {
        if (!std::isfinite(x) || !std::isfinite(y)) {
            return;
        }
        const mpq_class a(x);
        const mpq_class b(y);
        // 53 significant bits, with last places from 2^-1074 for subnormals to 2^971 for the
        // largest doubles.
        EXPECT_EQ(SlowNearest(a + b, 53, -1074, 971), ulmero::oracle::Add(x, y)) << std::hexfloat << x << " + " << y;
        EXPECT_EQ(SlowNearest(a - b, 53, -1074, 971), ulmero::oracle::Subtract(x, y))
            << std::hexfloat << x << " - " << y;
        EXPECT_EQ(SlowNearest(a * b, 53, -1074, 971), ulmero::oracle::Multiply(x, y))
            << std::hexfloat << x << " * " << y;
        // Division by zero is a fatal error in GMP; the next test covers that case for Divide.
        if (y != 0) {
            EXPECT_EQ(SlowNearest(a / b, 53, -1074, 971), ulmero::oracle::Divide(x, y))
                << std::hexfloat << x << " / " << y;
        }
        // The cast changes nothing: the value already has at most 24 bits in the range of a
        // single, or is infinite.
        EXPECT_EQ(static_cast<float>(SlowNearest(a, 24, -149, 104)), ulmero::oracle::NearestSingle(x))
            << std::hexfloat << x;
    };
    auto anyFinite = [&] {
        double value;
        do {
            value = std::bit_cast<double>(random());
        } while (!std::isfinite(value));
        return value;
    };
    for (int i = 0; i < 3000; ++i) {
        // Any two doubles: results that overflow, underflow into the subnormals, or cancel.
        check(anyFinite(), anyFinite());
        // Operands near each other in magnitude, as in the catalogue.
        const double x = anyFinite();
        check(x,
              std::ldexp(anyFinite(), std::ilogb(x) - std::ilogb(anyFinite()) + static_cast<int>(random() % 60) - 30));
        // Exact ties: a sum half a unit beside a double, products of two 27-bit numbers.
        check(x, std::ldexp(1.0, std::ilogb(x) - 53));
        // The shift leaves 27 bits and the last is set. The product of two odd numbers is odd, so
        // when it has 54 bits its last one is exactly half a unit of a double.
        const auto m = static_cast<double>(random() >> 37 | 1);
        const auto n = static_cast<double>(random() >> 37 | 1);
        // Powers of two from -100 to 99 move the product without changing its bits, and keep it
        // far from overflow and the subnormals.
        check(std::ldexp(m, static_cast<int>(random() % 200) - 100),
              std::ldexp(n, static_cast<int>(random() % 200) - 100));
        // Singles through the catalogue's constants.
        const float single = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        // Widening a single to double is exact, so the operand is the stored value itself.
        if (std::isfinite(single)) {
            for (double constant : {0.3937, 0.62137, 39.37, 33.0, 2.204, 32.0, 5.0, 9.0, 273.0, 1.09}) {
                check(single, constant);
            }
        }
    }
    // The ends of the ranges: the largest finite values, the smallest normals and subnormals.
    for (double x : {std::numeric_limits<double>::max(), 0x1p-1022, 0x1p-1074, 0x1.fffffffffffffp-1023,
                     static_cast<double>(std::numeric_limits<float>::max()), 0x1.ffffffp127, 0x1p-149, 0x1p-150,
                     0x1.8p-150, 0x1p-126, 0x1.fffffep-127}) {
        for (double y : {1.0, 0.5, 2.0, 0.3937, 1.09, 0x1p-1074}) {
            check(x, y);
            // The negative operand shows that ties and overflow are treated alike on both sides of
            // zero.
            check(-x, y);
        }
    }
}

TEST(Oracle, ArithmeticOnInfinitiesNaNsAndZeros) {
    using ulmero::oracle::Add;
    using ulmero::oracle::Divide;
    using ulmero::oracle::Multiply;
    using ulmero::oracle::Subtract;
    // Compared as bits, because == would take -0 for +0.
    auto bits = [](double value) { return std::bit_cast<std::uint64_t>(value); };
    struct Case {
        double got;
        double expected;
    };
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    // The last two rows lie around half the smallest subnormal: 0.5 of it is a tie and goes to the
    // even zero, 0.75 of it rounds up to the whole.
    const Case cases[] = {
        {Add(kInf, 1), kInf},
        {Add(-kInf, 1), -kInf},
        {Add(1, -kInf), -kInf},
        {Subtract(kInf, 273), kInf},
        {Subtract(1, kInf), -kInf},
        {Multiply(-kInf, 2.204), -kInf},
        {Multiply(kInf, -1), -kInf},
        {Divide(kInf, 0.3937), kInf},
        {Divide(-kInf, 33), -kInf},
        {Divide(1, kInf), 0},
        {Divide(-1, kInf), -0.0},
        {Divide(1, 0), kInf},
        {Divide(-1, 0), -kInf},
        {Divide(1, -0.0), -kInf},
        {Multiply(-0.0, 39.37), -0.0},
        {Multiply(0.0, -1.09), -0.0},
        {Multiply(-0.0, -9), 0},
        {Divide(-0.0, 5), -0.0},
        {Add(-0.0, -0.0), -0.0},
        {Add(-0.0, 0.0), 0},
        {Add(-32, 32), 0},
        {Subtract(273, 273), 0},
        {Subtract(-0.0, 0.0), -0.0},
        {Add(-0.0, 273), 273},
        {Add(1e308, 1e308), kInf},
        {Multiply(1e200, -1e200), -kInf},
        {Multiply(0x1p-1074, 0.5), 0},
        {Multiply(0x1p-1074, 0.75), 0x1p-1074},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bits(c.expected), bits(c.got)) << std::hexfloat << c.expected << " " << c.got;
    }
    // A NaN equals nothing, itself included, and has many bit patterns, so these only ask whether
    // the result is one.
    for (double nan : {Add(kInf, -kInf), Subtract(kInf, kInf), Multiply(kInf, 0), Multiply(-0.0, -kInf), Divide(0, 0),
                       Divide(kInf, -kInf), Add(kNaN, 1), Multiply(2, kNaN), Divide(kNaN, 3)}) {
        EXPECT_TRUE(std::isnan(nan));
    }
    EXPECT_EQ(std::bit_cast<std::uint32_t>(-0.0f), std::bit_cast<std::uint32_t>(ulmero::oracle::NearestSingle(-0.0)));
    EXPECT_EQ(std::numeric_limits<float>::infinity(), ulmero::oracle::NearestSingle(0x1.ffffffp127)); // a tie, to even
    // The double just below that tie, so it rounds down to the largest single.
    EXPECT_EQ(std::numeric_limits<float>::max(), ulmero::oracle::NearestSingle(0x1.fffffefffffffp127));
    EXPECT_EQ(0x1p-149f, ulmero::oracle::NearestSingle(0x1.0000000000001p-150)); // just above half the smallest
    EXPECT_EQ(0.0f, ulmero::oracle::NearestSingle(0x1p-150));                    // half of it, a tie, to zero
}

// Write is called directly here, so the values need not be results of a conversion.
TEST(Oracle, WritesTheThreeStyles) {
    struct Case {
        TextStyle style;
        double value;
        std::string_view separator;
        std::string_view text;
    };
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    // The padded rows pass a comma and still expect a point, since that style ignores the
    // separator. The exponent form is chosen after rounding: 999999999999999.5 becomes 10^15,
    // whose exponent 15 is no longer below the 15 digits. With 7 digits, 1234567 stays plain and
    // 12345678 does not.
    constexpr Case cases[] = {
        {TextStyle::InvariantPadded, 0, ",", " 0"},
        {TextStyle::InvariantPadded, -0.0, ",", " 0"},
        {TextStyle::InvariantPadded, 39.37, ",", " 39.37"},
        {TextStyle::InvariantPadded, -2.54000508001016, ",", "-2.54000508001016"},
        {TextStyle::InvariantPadded, 0.5, ",", " 0.5"},
        {TextStyle::InvariantPadded, 1.5e15, ",", " 1.5E+15"},
        {TextStyle::InvariantPadded, 999999999999999.5, ",", " 1E+15"},
        {TextStyle::InvariantPadded, 123456789012345, ",", " 123456789012345"},
        {TextStyle::InvariantPadded, kInf, ",", " Infinity"},
        {TextStyle::InvariantPadded, -kInf, ",", "-Infinity"},
        {TextStyle::InvariantPadded, kNaN, ",", " NaN"},
        {TextStyle::InvariantPadded, 164.3829345703125, ",", " 164.382934570312"}, // a tie, to even
        {TextStyle::LocaleDouble, 22.040000000000003, ".", "22.04"},
        {TextStyle::LocaleDouble, -0.1, ",", "-0,1"},
        {TextStyle::LocaleDouble, 0.0001, ",", "0,0001"},
        {TextStyle::LocaleDouble, 0.00001, ",", "1E-05"},
        {TextStyle::LocaleDouble, -2.5e-7, "\u066b", "-2\u066b5E-07"},
        {TextStyle::LocaleDouble, 1e300, ".", "1E+300"},
        {TextStyle::LocaleDouble, 0x1p-1074, ".", "4.94065645841247E-324"},
        {TextStyle::LocaleDouble, -kInf, ",", "-Infinity"},
        {TextStyle::LocaleSingle, 37.77777862548828125, ".", "37.77778"},
        {TextStyle::LocaleSingle, 298.5, ",", "298,5"},
        {TextStyle::LocaleSingle, 1234567, ",", "1234567"},
        {TextStyle::LocaleSingle, 12345678, ",", "1,234568E+07"},
        {TextStyle::LocaleSingle, 0x1p-149, ".", "1.401298E-45"},
        {TextStyle::LocaleSingle, -0.0, ".", "0"},
        {TextStyle::LocaleSingle, kInf, ".", "Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, Write(c.style, c.value, c.separator)) << std::hexfloat << c.value;
    }
}

// The whole path through Expected: the formula in rounded double steps, the rounding to single
// where the row asks for it, then the text.
TEST(Oracle, GivesTheCatalogueResults) {
    struct Case {
        Conversion conversion;
        float stored;
        std::string_view text;
    };
    constexpr float kInfF = std::numeric_limits<float>::infinity();
    // 1.1f is slightly more than 1.1, which shows in the later digits of its results. 1e38f times
    // 33 still fits a double and becomes infinite only when rounded to single. 100 yards give
    // 91.7431192660550 to 15 digits, written without the last zero.
    constexpr Case cases[] = {
        {C::InchesToCentimeters, 1, " 2.54000508001016"},
        {C::InchesToCentimeters, 1.1f, " 2.79400564856962"},
        {C::InchesToCentimeters, -1, "-2.54000508001016"},
        {C::InchesToCentimeters, 0, " 0"},
        {C::CentimetersToInches, 100, " 39.37"},
        {C::MilesToKilometers, 1.1f, "1.77028183504491"},
        {C::KilometersToMiles, 100, "62.137"},
        {C::InchesToMeters, 100, "2.54000508001016"},
        {C::MetersToInches, 2, "78.74"},
        {C::FeetToCentimeters, 1.5f, "49.5"},
        {C::FeetToCentimeters, 1e38f, "Infinity"},
        {C::CentimetersToFeet, 100, "3.030303"},
        {C::PoundsToKilos, 10, "4.53720508166969"},
        {C::KilosToPounds, 12, "26.448"},
        {C::FahrenheitToCelsius, 98.6f, "37"},
        {C::FahrenheitToCelsius, 0, "-17.77778"},
        {C::CelsiusToFahrenheit, 36.6f, "97.88"},
        {C::CelsiusToFahrenheit, 3e38f, "Infinity"},
        {C::CelsiusToKelvin, 25.5f, "298.5"},
        {C::KelvinToCelsius, 0.1f, "-272.9"},
        {C::YardsToMeters, 100, "91.743119266055"},
        {C::MetersToYards, 1, "1.09"},
        {C::MetersToYards, -kInfF, "-Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, Expected(c.conversion, c.stored, ".")) << ulmero::ConversionName(c.conversion);
    }
}

} // namespace
