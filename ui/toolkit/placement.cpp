// SPDX-License-Identifier: MIT
#include "ui/toolkit/placement.h"

#include "ui/toolkit/program.h"

namespace ulmero::toolkit {

void CentreOnScreen(Window& window) {
    window.SetLeft(static_cast<float>(ScreenWidth() / 2 - window.Width() / 2));
    window.SetTop(static_cast<float>(ScreenHeight() / 2 - window.Height() / 2));
}

} // namespace ulmero::toolkit
