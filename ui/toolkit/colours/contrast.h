// SPDX-License-Identifier: MIT
// How well one colour reads against another, and the rule that keeps the layout's fixed colours
// readable in any colour scheme. Plain arithmetic on 8-bit sRGB colours, without Qt.
//
// The contrast of two colours is WCAG's: (L1 + 0.05) / (L2 + 0.05), L1 the greater of the two relative
// luminances, from 1 (the same luminance) to 21 (black and white). Text reads at 4.5:1, a line or any
// other mark that is not text at 3:1.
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

// 0 for black, 1 for white: sRGB's channels made linear, weighted 0.2126, 0.7152 and 0.0722.
double RelativeLuminance(Rgb colour);
double ContrastRatio(Rgb one, Rgb other);

// The colour of the same hue and saturation as `colour` (in HSL) whose lightness is nearest to its own
// and that reaches `ratio` against `against`; of two that are as near, the one on the side of `against`
// that `colour` is on. White or black reach 4.58:1 at least against any colour, so any ratio up to that
// is reached; beyond it, the better of the two.
Rgb NearestReadable(Rgb colour, Rgb against, double ratio);

// The rule for a text or a line drawn in a fixed colour of the layout on (or beside) a colour of the
// scheme. The fixed colour stays as written while the pair reads, so a scheme in which the layout reads
// shows it exactly as designed. Where the pair does not read, the scheme's colour that the fixed one
// stands for in the layout takes its place, if the layout names one and it reads against `against`;
// otherwise the fixed colour's own hue, lighter or darker by the least that reads (NearestReadable).
// Pairs of two fixed colours are the layout's and pairs of two scheme colours the scheme's: the rule
// is not for them.
enum class Drawn { AsWritten, StandIn, Adjusted };

struct Readable {
    Drawn drawn;
    Rgb colour;
};

Readable ReadableColour(Rgb fixed, std::optional<Rgb> standIn, Rgb against, double ratio);

} // namespace ulmero::toolkit
