// SPDX-License-Identifier: MIT
// Inside the toolkit: whether the program has a display to open its windows on, asked before Qt is.
#pragma once

#include <memory>
#include <string>

namespace ulmero::toolkit::detail {

// Whether the program can open a window, found before Qt is asked to start: Qt ends the process with
// abort() (a core dump and four lines about plugins) when none of the platforms it tries starts.
// Looks where Qt will look, in its order: the platforms named by a -platform argument or by
// QT_QPA_PLATFORM, else Wayland when the session is a Wayland one (WAYLAND_DISPLAY set or
// XDG_SESSION_TYPE=wayland), then X11. A platform that needs no display server (offscreen, vnc...) is
// Qt's to start.
struct DisplaySearch {
    // Empty when a display was reached; otherwise one line, without its newline, that says which
    // displays were tried and how to give one.
    std::string missing;
    // The connection to the X server reached, to be kept open until Qt has made its own: an X server
    // resets when its last client leaves, and a connection made while it resets fails.
    std::shared_ptr<void> connection;
};
DisplaySearch FindDisplay(int argc, char** argv);

} // namespace ulmero::toolkit::detail
