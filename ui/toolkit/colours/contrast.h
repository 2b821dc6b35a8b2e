// SPDX-License-Identifier: MIT
// WCAG contrast on 8-bit sRGB; no Qt.
#pragma once

#include <cstdint>
#include <optional>

namespace ulmero::toolkit {

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;

    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr double kTextContrast = 4.5;
inline constexpr double kLineContrast = 3.0;

double RelativeLuminance(Rgb colour);
double ContrastRatio(Rgb one, Rgb other);

// Same hue and saturation, nearest lightness that reaches `ratio` (always can up to 4.58:1).
Rgb NearestReadable(Rgb colour, Rgb against, double ratio);

enum class Drawn { AsWritten, StandIn, Adjusted };

struct Readable {
    Drawn drawn;
    Rgb colour;
};

Readable ReadableColour(Rgb fixed, std::optional<Rgb> standIn, Rgb against, double ratio);

} // namespace ulmero::toolkit
