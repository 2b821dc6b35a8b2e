// SPDX-License-Identifier: MIT
// Where the forms' windows are put when they are made.
#pragma once

#include "ui/toolkit/window.h"

namespace ulmero::forms {

// The Load step of each form: centres the window, made but not yet shown, on the screen. Nothing is
// clamped: on a screen smaller than the window an edge is negative, and stays so. Should the window
// manager tell the window's frame only after this, the window is centred again, with it, before it
// shows.
void CentreOnScreen(toolkit::Window& window);

} // namespace ulmero::forms
