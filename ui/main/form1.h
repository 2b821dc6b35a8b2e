// SPDX-License-Identifier: MIT
// Form1, the main window: eight conversion panels in a ruled frame, the picture strip, the notice and the
// menu bar.
#pragma once

#include "ui/about/form2.h"
#include "ui/toolkit/window.h"

namespace ulmero {

class Form1 {
  public:
    // The window from its design, with English captions, every field empty and its menu bar, placed by
    // Load; not shown. No About window exists yet.
    Form1();

    // Opens the window as at start: maximised, the focus in Text1.
    void Show();

    // Every control by its name ({"Label2", 0} for a member of a control array), its menu bar.
    toolkit::Window& Window() { return window_; }

    // The About window, which the Help menu opens and the Portuguese switch writes into.
    Form2& About() { return form2_; }

  private:
    void Load();

    Form2 form2_;
    toolkit::Window window_;
};

} // namespace ulmero
