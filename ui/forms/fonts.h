// SPDX-License-Identifier: MIT
#pragma once

#include "ui/toolkit/design.h"

namespace ulmero::forms {

// Fixed, so "Converter para centímetros" fits its button.
inline constexpr toolkit::Font kFormFont{"MS Sans Serif", 8, 400};

// Free faces of nearly the same widths.
inline constexpr toolkit::FontStandIn kFontStandIns[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
};

} // namespace ulmero::forms
