// SPDX-License-Identifier: MIT
// The fonts of the forms, and the free faces that stand in for theirs where a machine lacks them.
#pragma once

#include "ui/toolkit/design.h"

namespace ulmero::forms {

// The font of each form, in which its text fields and buttons are written. A fixed face rather than the
// desktop's, so that every caption fits its button in either language: in Liberation Sans, where the
// face is missing, "Converter para centímetros" fits a convert button, and in Debian's DejaVu Sans it
// would not.
inline constexpr toolkit::Font kFormFont{"MS Sans Serif", 8, 400};

// Free faces of nearly the same widths: Liberation Sans has those of Arial, which are close to MS Sans
// Serif's, and Liberation Serif those of Times New Roman.
inline constexpr toolkit::FontStandIn kFontStandIns[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
};

} // namespace ulmero::forms
