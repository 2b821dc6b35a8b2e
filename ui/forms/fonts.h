// SPDX-License-Identifier: MIT
#pragma once

#include "ui/toolkit/design.h"

namespace ulmero::forms {

// A fixed face, not the desktop's, so every caption fits its button in either language (DejaVu Sans
// would not fit "Converter para centímetros").
inline constexpr toolkit::Font kFormFont{"MS Sans Serif", 8, 400};

// Free faces of nearly the same widths (Arial's and Times New Roman's).
inline constexpr toolkit::FontStandIn kFontStandIns[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
};

} // namespace ulmero::forms
