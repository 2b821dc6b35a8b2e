// SPDX-License-Identifier: MIT
// Where the program's windows are put when they are made.
#pragma once

#include "ui/toolkit/window.h"

namespace ulmero::forms {

// The Load step of each window: centres the window, made but not yet shown, on the screen. Each size is
// halved on its own and the halves subtracted in floating point; the edges are passed in twips as singles,
// the left edge before the top one. Nothing is clamped: on a screen smaller than the window an edge is
// negative, and stays so. Should the window manager tell the window's frame only after this, the window
// is centred again with it before it shows.
void CentreOnScreen(toolkit::Window& window);

} // namespace ulmero::forms
