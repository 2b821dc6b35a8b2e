// SPDX-License-Identifier: MIT
// Form1, the main window: eight conversion panels in a ruled frame, the picture strip, the notice and the
// menu bar.
#pragma once

#include <span>

#include "ui/about/form2.h"
#include "ui/toolkit/design.h"
#include "ui/toolkit/window.h"

namespace ulmero {

class Form1 {
  public:
    // The window from its design, with English captions, every field empty and its menu bar, placed by
    // Load; not shown. No About window exists yet.
    Form1();

    // Opens the window as at start: maximised, the focus in Text1.
    void Show();

    // The faces the forms' fonts name, each with the free face that stands in for it where the machine
    // lacks it, for the application to set up before the first window is made.
    static std::span<const toolkit::FontStandIn> FontStandIns();

    // For tests, which the program itself never calls: every control by its name ({"Label2", 0} for a
    // member of a control array) and the menu bar; the About window, which the Help menu opens and the
    // Portuguese switch writes into.
    toolkit::Window& Window() { return window_; }
    Form2& About() { return form2_; }

  private:
    void Load();

    Form2 form2_;
    toolkit::Window window_;
};

} // namespace ulmero
