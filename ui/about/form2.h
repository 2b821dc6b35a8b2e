// SPDX-License-Identifier: MIT
// Form2, the About window: who made Ulmero and what for, with an OK button.
#pragma once

#include <memory>
#include <string_view>

#include "ui/toolkit/window.h"

namespace ulmero {

// The About window as the rest of the program reaches it. There is at most one; it is made when it is
// first reached and destroyed by its OK button or its close box, and every new one starts from its
// design: English text, centred on the screen by Load.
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

    // The About entry of the Help menu: shows the window beside the others, without blocking them.
    void Open();

    // The text of Label1, and the language it is written in (a BCP 47 tag, for screen readers). Reaching
    // it while no About window exists makes one, hidden.
    void SetLabel1(std::string_view text, std::string_view language);

    // For tests, which the program itself never calls: the state of the table above the About window is
    // in, and the window while one exists (else nullptr).
    enum class State { None, Hidden, Shown };
    State CurrentState() const;
    toolkit::Window* Window() const { return window_.get(); }

  private:
    toolkit::Window& GetOrMake();
    void Load();

    std::unique_ptr<toolkit::Window> window_;
};

} // namespace ulmero
