// Form1, the main window: eight conversion panels in a ruled frame, the picture strip and the notice.
#pragma once

#include "ui/toolkit/window.h"

namespace ulmero {

class Form1 {
  public:
    // The window from its design, with English captions and every field empty, placed by Load; not shown.
    Form1();

    // Opens the window as at start: maximised, the focus in Text1.
    void Show();

    // Every control by its name ({"Label2", 0} for a member of a control array), its menu bar.
    toolkit::Window& Window() { return window_; }

  private:
    void Load();

    toolkit::Window window_;
};

} // namespace ulmero
