// SPDX-License-Identifier: MIT
// The program as a whole: its start, event loop, and what it takes from the platform.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "ui/toolkit/design.h"

namespace ulmero::toolkit {

// The one application, made before any window. `desktopFileName` has no ".desktop" (the Wayland app id).
class Application {
  public:
    Application(int& argc, char** argv, std::string_view desktopFileName, std::span<const FontStandIn> fontStandIns);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    int Exec();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

template <class FirstWindow>
int RunProgram(int argc, char* argv[], std::string_view desktopFileName, std::span<const FontStandIn> fontStandIns) {
    Application application(argc, argv, desktopFileName, fontStandIns);
    FirstWindow window;
    window.Show();
    return application.Exec();
}

// In twips.
double ScreenWidth();
double ScreenHeight();

// Modal, with an information icon and OK; `language` (BCP 47) is for screen readers.
void InfoMessage(std::string_view prompt, std::string_view title, std::string_view language = "en");

// At once: no further event, no close handler.
void EndProgram();

} // namespace ulmero::toolkit
