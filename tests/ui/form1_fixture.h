// SPDX-License-Identifier: MIT
// The main window as at start, for each test of a window: made, shown maximised and active; destroyed
// after the test, and every window it made with it, so that the next test starts afresh.
#pragma once

#include <QString>
#include <QWidget>
#include <memory>

#include "driving.h"
#include "ui/main/form1.h"

namespace driving {

class Form1Fixture {
  public:
    // Makes and opens the window; false if it does not become the active window.
    [[nodiscard]] bool Open() {
        form_ = std::make_unique<ulmero::Form1>();
        form_->Show();
        return ShowActive(Window());
    }
    void Close() {
        form_.reset();
        FinishClosing();
    }

    ulmero::Form1* operator->() const { return form_.get(); }
    QWidget* Window() const { return form_->Window().Widget(); }

    // A control of the main window by its object name.
    template <class Kind = QWidget> Kind* Find(const QString& name) const {
        return driving::Find<Kind>(Window(), name);
    }
    template <class Kind = QWidget> Kind* Find(const char* name) const { return Find<Kind>(QString::fromLatin1(name)); }

  private:
    std::unique_ptr<ulmero::Form1> form_;
};

} // namespace driving
