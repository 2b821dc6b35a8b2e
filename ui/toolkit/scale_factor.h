// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace ulmero::toolkit::detail {

// Beyond the densest screens, within what Qt draws (docs/desktops.md, HiDPI).
inline constexpr double kSmallestScaleFactor = 1.0 / 16;
inline constexpr double kLargestScaleFactor = 16;

// Qt 6.4 crashes or hangs on factors outside these, alone or together with QT_FONT_DPI's: unsets them,
// saying so on stderr.
void DropUnusableScaleFactors(std::string_view program);

} // namespace ulmero::toolkit::detail
