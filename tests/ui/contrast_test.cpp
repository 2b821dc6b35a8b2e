// SPDX-License-Identifier: MIT
// The contrast arithmetic behind the colour rule: WCAG's ratio, and the nearest colour of a hue that
// reads against another.
#include "ui/toolkit/colours/contrast.h"

#include <gtest/gtest.h>

namespace {

using ulmero::toolkit::ContrastRatio;
using ulmero::toolkit::NearestReadable;
using ulmero::toolkit::Rgb;

constexpr Rgb Grey(int level) {
    return {static_cast<std::uint8_t>(level), static_cast<std::uint8_t>(level), static_cast<std::uint8_t>(level)};
}

TEST(Contrast, RatiosOfKnownPairs) {
    struct Case {
        Rgb one;
        Rgb other;
        double ratio;
    };
    const Case cases[] = {
        {Grey(0), Grey(255), 21.0},        {Grey(0x77), Grey(0x77), 1.0},
        {Grey(0x76), Grey(255), 4.54},                                       // the lightest grey that reads on white
        {Grey(0x77), Grey(255), 4.48},     {{0xFF, 0, 0}, Grey(0xC0), 2.20}, // the result fields' red on light grey
        {{0, 0, 0xC0}, Grey(0xEF), 10.37},                                   // the notice on Qt's light button face
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ContrastRatio(c.one, c.other), c.ratio, 0.005);
        EXPECT_DOUBLE_EQ(ContrastRatio(c.one, c.other), ContrastRatio(c.other, c.one));
    }
}

TEST(Contrast, NearestReadableGreyIsTheLeastChangeThatReads) {
    // Greys keep their hue whatever the lightness: the result is the grey nearest to the written one
    // that reads, the lighter or the darker one, whichever is nearer.
    struct Case {
        int written;
        int against;
        double ratio;
        int expected;
    };
    const Case cases[] = {
        {0x80, 0xFF, 4.5, 0x76}, // darker on white
        {0x40, 0x00, 4.5, 0x75}, // lighter on black
        {0x10, 0xFF, 4.5, 0x10}, // already reads: as written
        {0x30, 0x77, 3.0, 0x2E}, // darker is nearer than lighter (0xD4)
        {0xA0, 0x60, 3.0, 0xB4}, // lighter is nearer than darker (0x11)
    };
    for (const Case& c : cases) {
        const Rgb result = NearestReadable(Grey(c.written), Grey(c.against), c.ratio);
        EXPECT_EQ(result, Grey(c.expected)) << c.written << " on " << c.against;
        EXPECT_GE(ContrastRatio(result, Grey(c.against)), c.ratio);
        if (c.expected != c.written) {
            const int nearer = c.expected + (c.written > c.expected ? 1 : -1);
            EXPECT_LT(ContrastRatio(Grey(nearer), Grey(c.against)), c.ratio);
        }
    }
}

TEST(Contrast, NearestReadableKeepsAColoursHue) {
    // The notice's blue on dark and mid-grey faces, lighter or darker: its red and green stay equal, so
    // that the hue stays the written blue's.
    struct Case {
        Rgb against;
        bool lighter;
    };
    const Rgb blue{0, 0, 0xC0};
    const Case cases[] = {{{0x42, 0x42, 0x45}, true}, {{0x32, 0x32, 0x32}, true}, {{0x70, 0x80, 0x90}, false}};
    for (const Case& c : cases) {
        const Rgb result = NearestReadable(blue, c.against, 4.5);
        EXPECT_GE(ContrastRatio(result, c.against), 4.5);
        EXPECT_EQ(result.red, result.green);
        if (c.lighter) {
            EXPECT_GT(result.blue, 0xC0);
            EXPECT_TRUE(result.red == 0 || result.blue == 0xFF); // white is mixed in only once blue is full
        } else {
            EXPECT_EQ(result.red, 0);
            EXPECT_LT(result.blue, 0xC0);
        }
    }
}

TEST(Contrast, BeyondWhatAnyColourReachesTheBetterOfWhiteAndBlack) {
    // Against #777777 white reaches 4.48:1 and black 4.69:1: no colour reaches 7:1.
    EXPECT_EQ(NearestReadable({0, 0, 0xC0}, Grey(0x77), 7.0), Grey(0));
    EXPECT_EQ(NearestReadable({0, 0, 0xC0}, Grey(0x88), 7.0), Grey(0));
    EXPECT_EQ(NearestReadable({0, 0, 0xC0}, Grey(0x60), 7.0), Grey(255));
}

} // namespace
