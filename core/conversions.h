// SPDX-License-Identifier: MIT
// The sixteen conversions Ulmero offers and the one function that runs them.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "core/number_text.h"

namespace ulmero {

enum class Conversion {
    InchesToCentimeters,
    CentimetersToInches,
    MilesToKilometers,
    KilometersToMiles,
    InchesToMeters,
    MetersToInches,
    FeetToCentimeters,
    CentimetersToFeet,
    PoundsToKilos,
    KilosToPounds,
    FahrenheitToCelsius,
    CelsiusToFahrenheit,
    CelsiusToKelvin,
    KelvinToCelsius,
    YardsToMeters,
    MetersToYards,
};

inline constexpr std::size_t kConversionCount = 16;

// The text that goes into the result field for the whole text of the input field:
//    Convert(Conversion::InchesToCentimeters, "10", ".")  -> " 25.4000508001016"
//    Convert(Conversion::FahrenheitToCelsius, "98.6", ".") -> "37"
//    Convert(Conversion::KilosToPounds, "12 kg", ",")      -> "26,448"
// Never fails: text without a number converts as 0, values beyond the single range as infinities.
std::string Convert(Conversion conversion, std::string_view text, std::string_view decimalSeparator);
// The same with the user's regional decimal separator.
std::string Convert(Conversion conversion, std::string_view text);

// The steps after reading: the stored single through the formula, narrowed and written.
// Convert(c, text, sep) == ConvertStored(c, StoreAsSingle(ParseNumber(text)), sep).
std::string ConvertStored(Conversion conversion, float stored, std::string_view decimalSeparator);

// A conversion's identifier as written in the code ("InchesToCentimeters"), for messages and test names.
std::string_view ConversionName(Conversion conversion);

// All sixteen, in catalogue order.
std::span<const Conversion, kConversionCount> AllConversions();

} // namespace ulmero
