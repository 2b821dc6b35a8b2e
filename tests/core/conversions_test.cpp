// SPDX-License-Identifier: MIT
#include "core/conversions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

namespace {

using ulmero::Conversion;
using ulmero::Convert;
using C = Conversion;

// The two conversions whose expected texts begin with a space where a minus sign would stand, "
// 2.54000508001016" against "-2.54000508001016". WithComma and the infinity test both rely on this
// set, so a conversion added here changes what both of them expect.
bool IsPadded(Conversion c) {
    return c == C::InchesToCentimeters || c == C::CentimetersToInches;
}

// The same result under a "," separator: the locale styles swap the point, the padded one keeps it.
std::string WithComma(Conversion c, std::string_view pointText) {
    std::string text(pointText);
    if (!IsPadded(c)) {
        // A result holds at most one point, so replacing each one is enough: "37.77778" becomes
        // "37,77778", and an exponent is left as it is. A whole result such as "33" has no point
        // and is expected unchanged.
        std::replace(text.begin(), text.end(), '.', ',');
    }
    return text;
}

// The views own nothing. The tables fill them from string literals, which live as long as the
// program, so the copies GoogleTest keeps as parameters stay valid; a view of a temporary
// std::string would dangle.
struct Case {
    Conversion conversion;
    std::string_view input;
    std::string_view result; // with "." as the separator
};

// The input's own point is "." whichever separator the result gets: "1,5" stops at the comma and
// gives 1 * 33 = 33, while "1.5" gives 49.5. An empty input counts as 0, which leaves just the
// offset of a temperature formula: 32, 273, or (0 - 32) / 1.8 = -17.77778.
constexpr Case kCatalogueCases[] = {
    {C::InchesToCentimeters, "1", " 2.54000508001016"},
    {C::InchesToCentimeters, "1.1", " 2.79400564856962"}, // from the stored single, not the double 1.1
    {C::InchesToCentimeters, "-1", "-2.54000508001016"},
    {C::InchesToCentimeters, "", " 0"},
    {C::InchesToCentimeters, "10", " 25.4000508001016"},
    {C::CentimetersToInches, "100", " 39.37"},
    {C::CentimetersToInches, "10", " 3.937"},
    {C::MilesToKilometers, "1", "1.60934708788644"},
    {C::MilesToKilometers, "1.1", "1.77028183504491"},
    {C::KilometersToMiles, "100", "62.137"},
    {C::InchesToMeters, "100", "2.54000508001016"},
    {C::MetersToInches, "2", "78.74"},
    {C::FeetToCentimeters, "1", "33"},
    {C::FeetToCentimeters, "1,5", "33"},
    {C::FeetToCentimeters, "1.5", "49.5"},
    {C::FeetToCentimeters, "-2", "-66"},
    {C::CentimetersToFeet, "100", "3.030303"},
    {C::PoundsToKilos, "10", "4.53720508166969"},
    {C::KilosToPounds, "10", "22.04"},
    {C::KilosToPounds, "12 kg", "26.448"},
    {C::FahrenheitToCelsius, "100", "37.77778"},
    {C::FahrenheitToCelsius, "212", "100"},
    {C::FahrenheitToCelsius, "98.6", "37"}, // the stored 98.59999847... rounds to exactly 37
    {C::FahrenheitToCelsius, "", "-17.77778"},
    {C::CelsiusToFahrenheit, "100", "212"},
    {C::CelsiusToFahrenheit, "37", "98.6"},
    {C::CelsiusToFahrenheit, "36.6", "97.88"},
    {C::CelsiusToFahrenheit, "", "32"},
    {C::CelsiusToKelvin, "25", "298"},
    {C::CelsiusToKelvin, "25.5", "298.5"},
    {C::CelsiusToKelvin, "", "273"},
    {C::KelvinToCelsius, "0", "-273"},
    {C::KelvinToCelsius, "300", "27"},
    {C::KelvinToCelsius, "0.1", "-272.9"},
    {C::YardsToMeters, "100", "91.743119266055"},
    {C::MetersToYards, "100", "109"},
    {C::MetersToYards, "1", "1.09"},
};

// Products and quotients whose exact value lies just beside a halfway point between two doubles: a
// unit that rounds to a wider significand first and to double after lands on the wrong side.
constexpr Case kRoundedOnceCases[] = {
    {C::KilosToPounds, "3896.1", "8587.00461523438"},
    {C::MilesToKilometers, "510539", "821634.452902458"},
    {C::CentimetersToInches, "20.5779", " 8.1015192035675"},
    {C::CentimetersToInches, "-1.0880495e+18", "-4.28365085761951E+17"},
    {C::CentimetersToInches, "-1.8433786e-33", "-7.25738174327376E-34"},
    {C::CentimetersToInches, "1.9994579e-18", " 7.87186565283516E-19"},
    {C::InchesToMeters, "-3.8143403e-36", "-9.68844383788891E-38"},
    {C::InchesToMeters, "1983224.9", "50374.0125730252"},
    {C::InchesToMeters, "758.2", "19.2583188266963"},
    {C::KilometersToMiles, "-69833.2", "-43392.2574257812"},
    {C::KilometersToMiles, "1.4613526e+30", "9.08040635897821E+29"},
    {C::KilometersToMiles, "137.73", "85.581287445221"},
    {C::KilometersToMiles, "9.454628e+36", "5.8748222770738E+36"},
    {C::KilosToPounds, "1.3625347e+31", "3.00302651138449E+31"},
    {C::MetersToYards, "653.904", "712.755350952148"},
    {C::MilesToKilometers, "-369304", "-594338.316944816"},
    {C::PoundsToKilos, "4.2135444e-14", "1.91177150167851E-14"},
    {C::PoundsToKilos, "42.59541", "19.326410795513"},
    {C::YardsToMeters, "-.088", "-0.0807339445166631"},
    {C::YardsToMeters, ".088", "0.0807339445166631"},
};

// GoogleTest finds this overload through the namespace of Case, so the two must stay together.
// Without it a failing row would be shown as raw bytes instead of KilosToPounds("10") -> "22.04".
void PrintTo(const Case& c, std::ostream* os) {
    *os << ulmero::ConversionName(c.conversion) << "(\"" << c.input << "\") -> \"" << c.result << '"';
}

class CatalogueTest : public testing::TestWithParam<Case> {};

TEST_P(CatalogueTest, GivesTheResultTextWithEitherSeparator) {
    const Case& c = GetParam();
    EXPECT_EQ(c.result, Convert(c.conversion, c.input, "."));
    // For a padded conversion this expects the same text as under ".", which shows that the
    // separator is ignored there.
    EXPECT_EQ(WithComma(c.conversion, c.result), Convert(c.conversion, c.input, ","));
}

INSTANTIATE_TEST_SUITE_P(Rows, CatalogueTest, testing::ValuesIn(kCatalogueCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             // Test names must be unique within a suite, and a conversion fills
                             // several rows, so the row index is appended: InchesToCentimeters_0,
                             // InchesToCentimeters_1. A row inserted in the middle renames those
                             // after it.
                             return std::string(ulmero::ConversionName(info.param.conversion)) + "_" +
                                    std::to_string(info.index);
                         });

// The indices start at 0 again here; the RoundedOnce prefix keeps these names apart from those
// under Rows.
INSTANTIATE_TEST_SUITE_P(RoundedOnce, CatalogueTest, testing::ValuesIn(kRoundedOnceCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(ulmero::ConversionName(info.param.conversion)) + "_" +
                                    std::to_string(info.index);
                         });

TEST(Convert, BeyondTheSingleRangeGivesInfinitiesOfTheSameSign) {
    // 10^39 fits a double but lies above the largest single, about 3.4 * 10^38, so it overflows on
    // being stored as a single.
    const std::string tenTo39 = "1" + std::string(39, '0');
    for (Conversion c : ulmero::AllConversions()) {
        // Only the positive infinity takes the pad; in the negative one the minus sign stands in
        // its place.
        const std::string_view pad = IsPadded(c) ? " " : "";
        EXPECT_EQ(std::string(pad) + "Infinity", Convert(c, tenTo39, ".")) << ulmero::ConversionName(c);
        EXPECT_EQ("-Infinity", Convert(c, "-" + tenTo39, ".")) << ulmero::ConversionName(c);
        // This one is already beyond the range of a double, so it is infinite before it is stored
        // as a single.
        EXPECT_EQ("-Infinity", Convert(c, "-1e400", ",")) << ulmero::ConversionName(c);
    }
    // Finite inputs that leave the single range in the formula.
    EXPECT_EQ("Infinity", Convert(C::FeetToCentimeters, "1" + std::string(38, '0'), "."));
    // 10^38 itself fits a single, but 33 times that, 3.3 * 10^39, does not.
    EXPECT_EQ("-Infinity", Convert(C::FeetToCentimeters, "-1e38", "."));
    // 3 * 10^38 * 1.8 is 5.4 * 10^38, again past the largest single.
    EXPECT_EQ("Infinity", Convert(C::CelsiusToFahrenheit, "3" + std::string(38, '0'), "."));
    // The largest single stays finite where the result is a double.
    EXPECT_EQ("8.64318889099642E+36", Convert(C::InchesToMeters, "3.4028234e38", "."));
}

TEST(Convert, TinyInputsAreStoredAsZeroOrSubnormal) {
    // Forty-nine zeros put the 1 in the fiftieth decimal place. 10^-50 is far below half the
    // smallest subnormal single, about 1.4 * 10^-45, so it is stored as zero.
    const std::string tenToMinus50 = "." + std::string(49, '0') + "1";
    EXPECT_EQ(" 0", Convert(C::InchesToCentimeters, tenToMinus50, "."));
    EXPECT_EQ("273", Convert(C::CelsiusToKelvin, tenToMinus50, "."));
    EXPECT_EQ("0", Convert(C::MetersToYards, "-" + tenToMinus50, ".")); // negative zero written as zero
    // Here the negative zero comes straight from the text, not from underflow, and still loses its
    // sign.
    EXPECT_EQ("0", Convert(C::FeetToCentimeters, "-0", "."));
    // 2^-149 stored as the smallest subnormal; times 33 it stays a subnormal single.
    EXPECT_EQ("4.624285E-44", Convert(C::FeetToCentimeters, "1.401298464324817e-45", "."));
}

TEST(Convert, TheResultDependsOnlyOnTheTextAndTheSeparator) {
    for (Conversion c : ulmero::AllConversions()) {
        // The blanks are dropped and the number ends at the "a", which leaves "37.5".
        const std::string first = Convert(c, " 3 7.5 abc", ".");
        EXPECT_EQ(first, Convert(c, "37.5", ".")) << ulmero::ConversionName(c);
        // Repeating the first call after a different one would show any state carried over between
        // calls.
        EXPECT_EQ(first, Convert(c, " 3 7.5 abc", ".")) << ulmero::ConversionName(c);
    }
}

TEST(Catalogue, ListsSixteenDistinctConversionsInOrder) {
    std::set<std::string_view> names;
    int index = 0;
    for (Conversion c : ulmero::AllConversions()) {
        // The enum values must run from 0 without gaps in the order listed.
        EXPECT_EQ(index++, static_cast<int>(c));
        names.insert(ulmero::ConversionName(c));
    }
    // The set merges equal names, so a name used twice would lower this count.
    EXPECT_EQ(16u, names.size());
    // Distinct names could still be attached to the wrong conversions, so two are checked by their
    // spelling.
    EXPECT_EQ("InchesToCentimeters", ulmero::ConversionName(C::InchesToCentimeters));
    EXPECT_EQ("MetersToYards", ulmero::ConversionName(C::MetersToYards));
}

} // namespace
