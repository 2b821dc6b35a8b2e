// SPDX-License-Identifier: MIT
// Inside the toolkit: the scale factors the environment asks Qt for, looked at before Qt starts.
#pragma once

#include <string_view>

namespace ulmero::toolkit::detail {

// The smallest and largest scale factor the program starts with. The densest screens made give about
// 7 device pixels to a logical one of 1/96 inch (650 pixels to the inch); 16 leaves room beyond them,
// and the main window at 16 (12368 x 8912 pixels) is still one X can make and Qt can draw, whereas at
// 64 Qt's X11 plugin cannot make its image and at 10^9 shows nothing. 1/16 is the same distance below 1.
inline constexpr double kSmallestScaleFactor = 1.0 / 16;
inline constexpr double kLargestScaleFactor = 16;

// QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS, read as Qt reads them, each of whose factors must be a
// number from kSmallestScaleFactor to kLargestScaleFactor. Qt 6.4 takes a negative global factor and
// crashes at the first key or button press; with 0, NaN, an infinity or 10^9 (for a screen's factor
// too) it shows no window and idles for ever; and it ignores text that is no number, and a screen's
// factor of 0 or less, without a word. So a variable with any such factor is taken out of the
// environment before Qt reads it, with one line on stderr that names it, its value and that the
// program starts as if it were not set. An empty variable counts as unset; an empty entry of the list
// ("2;") is passed over. `program` begins the line. Then, where what is left of these and QT_FONT_DPI
// (dots per inch over 96, as Qt scales by it on X11) together scale the window beyond the same range,
// each of them that scales is taken out too, with one line for all.
void DropUnusableScaleFactors(std::string_view program);

} // namespace ulmero::toolkit::detail
