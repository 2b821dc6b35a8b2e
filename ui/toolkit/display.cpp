// SPDX-License-Identifier: MIT
#include "ui/toolkit/display.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/toolkit/x11/x11.h"

namespace ulmero::toolkit::detail {

namespace {

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

// The value of the last "-NAME VALUE" (or "--NAME VALUE") on the command line, as Qt reads its own
// arguments; empty when there is none.
std::string_view Argument(int argc, char** argv, std::string_view name) {
    std::string_view found;
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument.starts_with("--")) {
            argument.remove_prefix(1);
        }
        if (argument.starts_with('-') && argument.substr(1) == name) {
            found = argv[++i];
        }
    }
    return found;
}

// The platforms Qt tries, in its order, without their options ("xcb" of "xcb:option").
std::vector<std::string_view> Platforms(int argc, char** argv) {
    std::string_view named = Argument(argc, argv, "platform");
    if (named.empty()) {
        named = Environment("QT_QPA_PLATFORM");
    }
    std::vector<std::string_view> platforms;
    if (named.empty()) {
        if (std::getenv("WAYLAND_DISPLAY") != nullptr || Environment("XDG_SESSION_TYPE") == "wayland") {
            platforms.push_back("wayland");
        }
        platforms.push_back("xcb");
        return platforms;
    }
    while (!named.empty()) {
        const std::string_view entry = named.substr(0, named.find(';'));
        named.remove_prefix(std::min(named.size(), entry.size() + 1));
        if (!entry.empty()) {
            platforms.push_back(entry.substr(0, entry.find(':')));
        }
    }
    return platforms;
}

// Whether an X server is at the display the xcb platform opens (`reached`), its connection kept in `held`;
// what stands in the way otherwise.
std::string ReachX11(int argc, char** argv, bool& reached, std::shared_ptr<void>& held) {
    std::string display(Argument(argc, argv, "display"));
    if (display.empty()) {
        display = Environment("DISPLAY");
    }
    if (display.empty()) {
        return "X11: DISPLAY is not set";
    }
    std::optional<std::shared_ptr<void>> connection = x11::Connect(display);
    if (!connection) {
        reached = true; // the build cannot connect to X11 itself: Qt's to try
        return {};
    }
    held = std::move(*connection);
    reached = held != nullptr;
    return "X11: cannot connect to \"" + display + "\"";
}

// A Wayland compositor at the socket the Wayland platform connects to; what stands in the way otherwise.
std::string ReachWayland(bool& reached) {
    if (std::getenv("WAYLAND_SOCKET") != nullptr) {
        reached = true; // a connection handed down by the compositor that started the program
        return {};
    }
    std::string path(Environment("WAYLAND_DISPLAY"));
    if (path.empty()) {
        path = "wayland-0";
    }
    if (path.front() != '/') {
        const std::string_view runtime = Environment("XDG_RUNTIME_DIR");
        if (runtime.empty()) {
            return "Wayland: XDG_RUNTIME_DIR is not set";
        }
        path = std::string(runtime) + '/' + path;
    }
    const std::string failure = "Wayland: cannot connect to " + path;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        return failure;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket >= 0) {
        reached = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(socket);
    }
    return failure;
}

} // namespace

DisplaySearch FindDisplay(int argc, char** argv) {
    DisplaySearch search;
    std::string tried;
    std::string remedies;
    for (const std::string_view platform : Platforms(argc, argv)) {
        bool reached = false;
        std::string failure;
        std::string_view remedy;
        if (platform == "xcb") {
            failure = ReachX11(argc, argv, reached, search.connection);
            remedy = "DISPLAY to a running X server (ssh -X forwards one)";
        } else if (platform.starts_with("wayland")) {
            failure = ReachWayland(reached);
            remedy = "WAYLAND_DISPLAY to a running Wayland compositor";
        } else {
            reached = true; // a platform that needs no display server, or one Qt alone knows
        }
        if (reached) {
            return search;
        }
        tried += (tried.empty() ? "" : "; ") + failure;
        if (remedies.find(remedy) == std::string::npos) {
            remedies += (remedies.empty() ? "" : " or ") + std::string(remedy);
        }
    }
    if (tried.empty()) {
        return search; // no platform named at all: Qt's to report
    }
    std::string_view program = argc > 0 && argv[0] != nullptr ? argv[0] : "";
    if (const auto slash = program.rfind('/'); slash != std::string_view::npos) {
        program.remove_prefix(slash + 1);
    }
    const std::string name(program.empty() ? std::string_view("the program") : program);
    search.missing = name + ": no display to open a window on (" + tried + "); start " + name +
                     " in a desktop session, or set " + remedies;
    return search;
}

} // namespace ulmero::toolkit::detail
