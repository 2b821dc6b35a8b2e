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

// The result field's text for the input field's text ("10" inches -> " 25.4000508001016"). Never fails.
std::string Convert(Conversion conversion, std::string_view text, std::string_view decimalSeparator);
// The same with the user's regional decimal separator.
std::string Convert(Conversion conversion, std::string_view text);

// Convert(c, text, sep) == ConvertStored(c, StoreAsSingle(ParseNumber(text)), sep).
std::string ConvertStored(Conversion conversion, float stored, std::string_view decimalSeparator);

// "InchesToCentimeters", for messages and test names.
std::string_view ConversionName(Conversion conversion);

// All sixteen, in catalogue order.
std::span<const Conversion, kConversionCount> AllConversions();

} // namespace ulmero
