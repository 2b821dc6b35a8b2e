// SPDX-License-Identifier: MIT
// The main window: eight conversion panels in a ruled frame, the picture strip, the notice, the menus.
#pragma once

#include <span>

#include "ui/about/form2.h"
#include "ui/toolkit/design.h"
#include "ui/toolkit/window.h"

namespace ulmero {

class Form1 {
  public:
    // English, empty, placed by Load; not shown. No About window exists yet.
    Form1();

    // Maximised, the focus in Text1.
    void Show();

    static std::span<const toolkit::FontStandIn> FontStandIns();

    // For tests.
    toolkit::Window& Window() { return window_; }
    Form2& About() { return form2_; }

  private:
    void Load();

    Form2 form2_;
    toolkit::Window window_;
};

} // namespace ulmero
