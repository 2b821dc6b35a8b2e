// SPDX-License-Identifier: MIT
// Inside the toolkit: the scale factors the environment asks Qt for, looked at before Qt starts.
#pragma once

#include <string_view>

namespace ulmero::toolkit::detail {

// Room beyond the densest screens (about 7) that X and Qt can still draw; see docs/desktops.md.
inline constexpr double kSmallestScaleFactor = 1.0 / 16;
inline constexpr double kLargestScaleFactor = 16;

// Unsets QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS, with one line on stderr beginning with `program`,
// when a factor is outside the limits: Qt 6.4 crashes or hangs on them (docs/desktops.md, HiDPI).
void DropUnusableScaleFactors(std::string_view program);

} // namespace ulmero::toolkit::detail
