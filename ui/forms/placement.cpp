// SPDX-License-Identifier: MIT
#include "ui/forms/placement.h"

#include "ui/toolkit/program.h"

namespace ulmero::forms {

namespace {

void Centre(toolkit::Window& window) {
    window.SetLeft(static_cast<float>(toolkit::ScreenWidth() / 2 - window.Width() / 2));
    window.SetTop(static_cast<float>(toolkit::ScreenHeight() / 2 - window.Height() / 2));
}

} // namespace

void CentreOnScreen(toolkit::Window& window) {
    Centre(window);
    // The callback keeps a reference, so the window must outlive it. Centre reads the width and
    // height afresh on each run, so a changed size counts.
    window.OnFrameKnownLate([&window] { Centre(window); });
}

} // namespace ulmero::forms
