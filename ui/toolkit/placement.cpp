// SPDX-License-Identifier: MIT
#include "ui/toolkit/placement.h"

#include "ui/toolkit/program.h"

namespace ulmero::toolkit {

namespace {

void Centre(Window& window) {
    window.SetLeft(static_cast<float>(ScreenWidth() / 2 - window.Width() / 2));
    window.SetTop(static_cast<float>(ScreenHeight() / 2 - window.Height() / 2));
}

} // namespace

void CentreOnScreen(Window& window) {
    Centre(window);
    // A busy window manager may tell the frame only after it was needed here: the window is then centred
    // again, with the frame, before it shows.
    window.OnFrameKnownLate([&window] { Centre(window); });
}

} // namespace ulmero::toolkit
