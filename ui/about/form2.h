// SPDX-License-Identifier: MIT
// The About window: who made Ulmero and what for, with an OK button.
#pragma once

#include <memory>
#include <string_view>

#include "ui/toolkit/window.h"

namespace ulmero {

//   from      event      to      what happens
//   none      Open       shown   made and centred; focus on OK
//   none      SetLabel1  hidden  made and centred; text written
//   hidden    Open       shown   shown as it was
//   shown     Open       shown   brought to the front
//   shown     OK, close  none    destroyed
// Only a shown one keeps the program running.
class Form2 {
  public:
    Form2();
    ~Form2();
    Form2(const Form2&) = delete;
    Form2& operator=(const Form2&) = delete;

    void Open(); // modeless

    // `language` is BCP 47, for screen readers.
    void SetLabel1(std::string_view text, std::string_view language);

    // For tests.
    enum class State { None, Hidden, Shown };
    State CurrentState() const;
    toolkit::Window* Window() const { return window_.get(); }

  private:
    toolkit::Window& GetOrMake();
    void Load();

    std::unique_ptr<toolkit::Window> window_;
};

} // namespace ulmero
