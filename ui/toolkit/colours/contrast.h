// SPDX-License-Identifier: MIT
// WCAG contrast on 8-bit sRGB, and the rule that keeps the layout's fixed colours readable; no Qt.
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

// WCAG's: 0 for black, 1 for white.
double RelativeLuminance(Rgb colour);
double ContrastRatio(Rgb one, Rgb other);

// `colour`'s HSL hue and saturation at the nearest lightness that reaches `ratio` against `against`
// (always reachable up to 4.58:1, where white or black does; beyond it, the better of the two).
Rgb NearestReadable(Rgb colour, Rgb against, double ratio);

// A fixed colour against a scheme colour: as written while it reads, else its stand-in if that reads,
// else NearestReadable.
enum class Drawn { AsWritten, StandIn, Adjusted };

struct Readable {
    Drawn drawn;
    Rgb colour;
};

Readable ReadableColour(Rgb fixed, std::optional<Rgb> standIn, Rgb against, double ratio);

} // namespace ulmero::toolkit
