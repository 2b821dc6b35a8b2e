// SPDX-License-Identifier: MIT
#include "core/conversions.h"

#include <cstddef>
#include <initializer_list>

// Where doubles are computed in the x87 unit (i386 without SSE2).
#if defined(__i386__) && !defined(__SSE2_MATH__)
#define ULMERO_X87_MATH 1
#include <fpu_control.h>
#endif

namespace ulmero {

namespace {

// Turns the text of a number in one unit into the text of the same quantity in another, driven by
// a table. A catalogue row holds the steps, the result width and the text style, and the
// enumerator's value is the row's index. The input is parsed and rounded to single, the row's
// steps run on it in double, and a result of single width is rounded once more before it is
// written. The tables are constexpr and their order is checked while compiling, so a misplaced row
// stops the build.
enum class Op { Add, Subtract, Multiply, Divide };
enum class Width { Single, Double };

// A constant keeps the width it is stored in, single or double; a step widens it exactly to double.
struct Constant {
    double value;
};
// The parameter type does the rounding: an argument a float cannot hold is rounded to single
// before it widens. The catalogue passes small whole numbers here, such as 32, 9 and 273, which
// are exact in either width.
constexpr Constant Single(float value) {
    return {value};
}
constexpr Constant Double(double value) {
    return {value};
}

// The running value is always the left operand: Subtract is value - constant, Divide value / constant.
struct Step {
    Op op;
    Constant constant;
};

// One to three steps, applied in their order.
struct Formula {
    std::array<Step, 3> steps{};
    std::size_t count = 0;

    // Not explicit, so that a catalogue row can give its steps as a braced list. A fourth step
    // would index past the array, which fails the build because the catalogue is evaluated at
    // compile time.
    constexpr Formula(std::initializer_list<Step> list) {
        for (Step step : list) {
            steps[count++] = step;
        }
    }
};

struct Record {
    Conversion id;
    std::string_view name;
    Formula formula;
    Width result;
    TextStyle style;
};

using enum Op;
using C = Conversion;
using S = TextStyle;
using W = Width;

// clang-format off
constexpr std::array<Record, kConversionCount> kCatalogue{{
    // identifier                name                   formula, steps in order                                               result     text style
    {C::InchesToCentimeters, "InchesToCentimeters", {{Divide, Double(0.3937)}},                                            W::Double, S::InvariantPadded},
    {C::CentimetersToInches, "CentimetersToInches", {{Multiply, Double(0.3937)}},                                          W::Double, S::InvariantPadded},
    {C::MilesToKilometers,   "MilesToKilometers",   {{Divide, Double(0.62137)}},                                           W::Double, S::LocaleDouble},
    {C::KilometersToMiles,   "KilometersToMiles",   {{Multiply, Double(0.62137)}},                                         W::Double, S::LocaleDouble},
    {C::InchesToMeters,      "InchesToMeters",      {{Divide, Double(39.37)}},                                             W::Double, S::LocaleDouble},
    {C::MetersToInches,      "MetersToInches",      {{Multiply, Double(39.37)}},                                           W::Double, S::LocaleDouble},
    {C::FeetToCentimeters,   "FeetToCentimeters",   {{Multiply, Single(33)}},                                              W::Single, S::LocaleSingle},
    {C::CentimetersToFeet,   "CentimetersToFeet",   {{Divide, Single(33)}},                                                W::Single, S::LocaleSingle},
    {C::PoundsToKilos,       "PoundsToKilos",       {{Divide, Double(2.204)}},                                             W::Double, S::LocaleDouble},
    {C::KilosToPounds,       "KilosToPounds",       {{Multiply, Double(2.204)}},                                           W::Double, S::LocaleDouble},
    {C::FahrenheitToCelsius, "FahrenheitToCelsius", {{Subtract, Single(32)}, {Multiply, Single(5)}, {Divide, Single(9)}}, W::Single, S::LocaleSingle},
    {C::CelsiusToFahrenheit, "CelsiusToFahrenheit", {{Multiply, Single(9)}, {Divide, Single(5)}, {Add, Single(32)}},      W::Single, S::LocaleSingle},
    {C::CelsiusToKelvin,     "CelsiusToKelvin",     {{Add, Single(273)}},                                                  W::Single, S::LocaleSingle},
    {C::KelvinToCelsius,     "KelvinToCelsius",     {{Subtract, Single(273)}},                                             W::Single, S::LocaleSingle},
    {C::YardsToMeters,       "YardsToMeters",       {{Divide, Double(1.09)}},                                              W::Double, S::LocaleDouble},
    {C::MetersToYards,       "MetersToYards",       {{Multiply, Double(1.09)}},                                            W::Double, S::LocaleDouble},
}};
// clang-format on

constexpr bool CatalogueIsSound() {
    for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
        const Record& r = kCatalogue[i];
        // Find uses the enumerator as an index, so a row out of place would answer with another
        // conversion's formula. A row left out at the end would have no steps and fails here too.
        if (static_cast<std::size_t>(r.id) != i || r.formula.count == 0) {
            return false;
        }
        // ConvertStored chooses LocaleSingle from the width alone, without looking at the style,
        // so the two have to agree in both directions.
        if ((r.result == Width::Single) != (r.style == TextStyle::LocaleSingle)) {
            return false;
        }
    }
    return true;
}
static_assert(CatalogueIsSound(), "the catalogue is in identifier order, and each style fits its result width");

// There is no range check: the argument must be one of the declared enumerators.
const Record& Find(Conversion conversion) {
    return kCatalogue[static_cast<std::size_t>(conversion)];
}

double Apply(Step step, double value) {
    const double constant = step.constant.value;
    switch (step.op) {
    case Add:
        return value + constant;
    case Subtract:
        return value - constant;
    case Multiply:
        return value * constant;
    case Divide:
        return value / constant;
    }
    // Not reached for the four operations; it gives the path after the switch a value.
    return value;
}

// The running value through a formula, each step rounded once to double.
double Run(const Formula& formula, double value) {
#if defined(ULMERO_X87_MATH)
    // Rounded at 64 bits and again at 53, a step can land one unit off: the unit is held at 53 bits
    // while the steps run (docs/proofs.md). Each fldcw takes the value through memory: no step moves past it.
    fpu_control_t saved;
    _FPU_GETCW(saved);
    // _FPU_EXTENDED has both precision bits set, so masking with it empties that field before the
    // double setting goes in. The caller's rounding mode and exception masks stay as they were.
    const fpu_control_t doublePrecision = (saved & ~_FPU_EXTENDED) | _FPU_DOUBLE;
    __asm__ __volatile__("fldcw %1" : "+m"(value) : "m"(doublePrecision));
#endif
    for (std::size_t i = 0; i < formula.count; ++i) {
        value = Apply(formula.steps[i], value);
    }
#if defined(ULMERO_X87_MATH)
    // The caller's control word goes back only after the last step, since the value is an operand
    // of this instruction as well.
    __asm__ __volatile__("fldcw %1" : "+m"(value) : "m"(saved));
#endif
    return value;
}

// Copied from the catalogue while compiling, so the order cannot drift from it. Static storage
// keeps the span that AllConversions returns valid.
constexpr std::array<Conversion, kConversionCount> kAll = [] {
    std::array<Conversion, kConversionCount> all{};
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i] = kCatalogue[i].id;
    }
    return all;
}();

} // namespace

std::string ConvertStored(Conversion conversion, float stored, std::string_view decimalSeparator) {
    const Record& record = Find(conversion);
    const double value = Run(record.formula, stored);
    if (record.result == Width::Single) {
        // Single rounding happens once, after the last step: 100 Fahrenheit runs to 340 / 9 in
        // double, is then rounded to single and is written as "37.77778".
        return LocaleSingle(StoreAsSingle(value), decimalSeparator);
    }
    return record.style == TextStyle::InvariantPadded ? InvariantPadded(value) : LocaleDouble(value, decimalSeparator);
}

std::string Convert(Conversion conversion, std::string_view text, std::string_view decimalSeparator) {
    // The input passes through single even when the result is a double, so "0.1" enters the
    // formula as about 0.100000001490116.
    return ConvertStored(conversion, StoreAsSingle(ParseNumber(text)), decimalSeparator);
}

std::string Convert(Conversion conversion, std::string_view text) {
    return Convert(conversion, text, RegionalDecimalSeparator());
}

std::string_view ConversionName(Conversion conversion) {
    return Find(conversion).name;
}

std::span<const Conversion, kConversionCount> AllConversions() {
    return kAll;
}

} // namespace ulmero
