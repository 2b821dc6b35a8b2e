// SPDX-License-Identifier: MIT
// The program as a whole: its start and event loop, and what it takes from the platform beside its
// windows.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "ui/toolkit/design.h"

namespace ulmero::toolkit {

// The application, of which there is one, made before any window: it sets the menu entry that desktops
// match the program's windows with (`desktopFileName`, without ".desktop"; the app id on Wayland), and
// prepares once what every window relies on: the window role that screen readers announce, and the
// stand-in faces for the fonts the layouts ask for, used where the machine lacks them.
class Application {
  public:
    Application(int& argc, char** argv, std::string_view desktopFileName, std::span<const FontStandIn> fontStandIns);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Handles events until the program ends; gives its exit status.
    int Exec();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The whole program: the application, then its first window (made, then shown by its Show()), then the
// event loop until the program ends. Gives the exit status.
template <class FirstWindow>
int RunProgram(int argc, char* argv[], std::string_view desktopFileName, std::span<const FontStandIn> fontStandIns) {
    Application application(argc, argv, desktopFileName, fontStandIns);
    FirstWindow window;
    window.Show();
    return application.Exec();
}

// The size of the screen, in twips.
double ScreenWidth();
double ScreenHeight();

// A modal message box with the information icon, the prompt, the title and a single OK button, its texts
// written in the language (a BCP 47 tag, for screen readers). Returns when the user dismisses it.
void InfoMessage(std::string_view prompt, std::string_view title, std::string_view language = "en");

// Ends the program at once: no further event is handled, and every window goes with it, shown or
// hidden, with no question and no close handler run.
void EndProgram();

} // namespace ulmero::toolkit
