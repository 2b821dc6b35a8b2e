// SPDX-License-Identifier: MIT
// The About window: who made Ulmero and what for, with an OK button.
#pragma once

#include <memory>
#include <string_view>

#include "ui/toolkit/window.h"

namespace ulmero {

// At most one, made when first reached, destroyed by OK or its close box; each starts from its design.
//
//   from            event                   to      what happens
//   none            Open                    shown   made, Load centres it; shown with the focus on OK
//   none            SetLabel1               hidden  made, Load centres it; the text is written; not shown
//   hidden          Open                    shown   shown with its text, where Load put it
//   hidden, shown   SetLabel1               same    the text is written, and shows at once if shown
//   shown           Open                    shown   brought to the front; text and place unchanged
//   shown           OK, or the close box    none    destroyed, with its text and place
//
// A shown About window keeps the program running; a hidden one does not.
class Form2 {
  public:
    Form2();
    ~Form2();
    Form2(const Form2&) = delete;
    Form2& operator=(const Form2&) = delete;

    // Modeless.
    void Open();

    // Makes the window, hidden, if none exists; `language` is BCP 47, for screen readers.
    void SetLabel1(std::string_view text, std::string_view language);

    // For tests: the state in the table above, and the window while one exists.
    enum class State { None, Hidden, Shown };
    State CurrentState() const;
    toolkit::Window* Window() const { return window_.get(); }

  private:
    toolkit::Window& GetOrMake();
    void Load();

    std::unique_ptr<toolkit::Window> window_;
};

} // namespace ulmero
