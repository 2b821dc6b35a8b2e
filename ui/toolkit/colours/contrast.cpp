// SPDX-License-Identifier: MIT
#include "ui/toolkit/colours/contrast.h"

#include <algorithm>
#include <cmath>

namespace ulmero::toolkit {

namespace {

double Linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

struct Hsl {
    double hue; // in sixths of the circle, 0 to 6
    double saturation;
    double lightness;
};

Hsl ToHsl(Rgb colour) {
    const double r = colour.red / 255.0;
    const double g = colour.green / 255.0;
    const double b = colour.blue / 255.0;
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    const double lightness = (high + low) / 2;
    const double chroma = high - low;
    if (chroma == 0) {
        return {0, 0, lightness};
    }
    double hue = 0;
    if (high == r) {
        // fmod keeps a negative sign, so 6 is added first: red 255 with blue 128 gives -0.5, which
        // becomes 5.5.
        hue = std::fmod((g - b) / chroma + 6, 6);
    } else if (high == g) {
        hue = (b - r) / chroma + 2;
    } else {
        hue = (r - g) / chroma + 4;
    }
    // Zero chroma has returned above, so lightness is neither 0 nor 1 here and the divisor is not
    // zero.
    return {hue, chroma / (1 - std::abs(2 * lightness - 1)), lightness};
}

// Monotonic in lightness, so the luminance is too, also after rounding to 8 bits.
Rgb FromHsl(const Hsl& hsl) {
    const double chroma = (1 - std::abs(2 * hsl.lightness - 1)) * hsl.saturation;
    const double second = chroma * (1 - std::abs(std::fmod(hsl.hue, 2) - 1));
    const double sixths[6][3] = {{chroma, second, 0}, {second, chroma, 0}, {0, chroma, second},
                                 {0, second, chroma}, {second, 0, chroma}, {chroma, 0, second}};
    const double* rgb = sixths[static_cast<int>(hsl.hue) % 6];
    const double base = hsl.lightness - chroma / 2;
    const auto byte = [](double c) { return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0, 1.0) * 255)); };
    return {byte(rgb[0] + base), byte(rgb[1] + base), byte(rgb[2] + base)};
}

// Bisection: `reads` holds at `to` and, once it holds, all the way on to `to`.
template <class Reads> double Nearest(double from, double to, Reads reads) {
    for (int step = 0; step < 50; ++step) {
        const double middle = (from + to) / 2;
        (reads(middle) ? to : from) = middle;
    }
    // `to` moves only to points that read, so the result does too.
    return to;
}

} // namespace

double RelativeLuminance(Rgb colour) {
    return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) + 0.0722 * Linear(colour.blue);
}

double ContrastRatio(Rgb one, Rgb other) {
    const double a = RelativeLuminance(one);
    const double b = RelativeLuminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Rgb NearestReadable(Rgb colour, Rgb against, double ratio) {
    if (ContrastRatio(colour, against) >= ratio) {
        return colour;
    }
    const Hsl hsl = ToHsl(colour);
    const double background = RelativeLuminance(against);
    const auto at = [&](double lightness) { return FromHsl({hsl.hue, hsl.saturation, lightness}); };
    // The luminance test keeps to one side of the background, so that this holds in a single
    // stretch up to 1, as Nearest needs.
    const auto readsLighter = [&](double lightness) {
        const Rgb c = at(lightness);
        return RelativeLuminance(c) >= background && ContrastRatio(c, against) >= ratio;
    };
    const auto readsDarker = [&](double lightness) {
        const Rgb c = at(lightness);
        return RelativeLuminance(c) <= background && ContrastRatio(c, against) >= ratio;
    };
    const bool lighterReads = readsLighter(1);
    const bool darkerReads = readsDarker(0);
    // Out of reach on both sides: at 7:1 on grey 118, white gives 4.54 and black 4.62, so black is
    // returned.
    if (!lighterReads && !darkerReads) {
        const Rgb white{255, 255, 255};
        const Rgb black{0, 0, 0};
        return ContrastRatio(white, against) >= ContrastRatio(black, against) ? white : black;
    }
    // 2 and -1 lie outside the lightness range, so a side that cannot read does not come out
    // nearer. Grey 153 on white at 4.5:1 cannot go lighter and stops at grey 118 with 4.54:1, as
    // 119 has only 4.48:1.
    const double lighter = lighterReads ? Nearest(hsl.lightness, 1, readsLighter) : 2;
    const double darker = darkerReads ? Nearest(hsl.lightness, 0, readsDarker) : -1;
    const double up = lighter - hsl.lightness;
    const double down = hsl.lightness - darker;
    // On a tie the colour stays on its own side of the background.
    if (up < down || (up == down && RelativeLuminance(colour) >= background)) {
        return at(lighter);
    }
    return at(darker);
}

// `drawn` tells which step was taken, so that a caller can repeat it for related colours. An
// adjusted colour may still miss a ratio that nothing reaches.
Readable ReadableColour(Rgb fixed, std::optional<Rgb> standIn, Rgb against, double ratio) {
    if (ContrastRatio(fixed, against) >= ratio) {
        return {Drawn::AsWritten, fixed};
    }
    if (standIn && ContrastRatio(*standIn, against) >= ratio) {
        return {Drawn::StandIn, *standIn};
    }
    return {Drawn::Adjusted, NearestReadable(fixed, against, ratio)};
}

} // namespace ulmero::toolkit
