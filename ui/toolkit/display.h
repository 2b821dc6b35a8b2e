// SPDX-License-Identifier: MIT
// Inside the toolkit: whether the program has a display to open its windows on, asked before Qt is.
#pragma once

#include <string>

namespace ulmero::toolkit::detail {

// What stops the program from opening a window, found before Qt is asked to start: Qt ends the process
// with abort() (a core dump and four lines about plugins) when none of the platforms it tries starts.
// Looks where Qt will look, in its order: the platforms named by a -platform argument or by
// QT_QPA_PLATFORM, else Wayland when the session is a Wayland one (WAYLAND_DISPLAY set or
// XDG_SESSION_TYPE=wayland), then X11. A platform that needs no display server (offscreen, vnc...) is
// Qt's to start. Empty when one of them can be reached; otherwise one line, without its newline, that
// says which displays were tried and how to give one.
std::string MissingDisplay(int argc, char** argv);

} // namespace ulmero::toolkit::detail
