// SPDX-License-Identifier: MIT
// Times a program from its exec until its first window is mapped and painted on the X server in
// $DISPLAY, then reads its resident memory once it has been idle for a while, and ends it.
//
//   time-window IDLE_MS PROGRAM [ARGUMENTS]
//
// Prints "MAPPED_MS PAINTED_MS RSS_KIB". The X server is polled directly, every 0.2 ms: the window is
// the program's (_NET_WM_PID) and viewable, framed by a window manager or not, and painted once it no
// longer shows the black root window (the server must start with one: Xvfb -br).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double Milliseconds(const timespec& from) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (now.tv_sec - from.tv_sec) * 1e3 + (now.tv_nsec - from.tv_nsec) / 1e6;
}

// A window may go away between two requests; that is no error here.
int IgnoreErrors(Display* /*display*/, XErrorEvent* /*error*/) {
    return 0;
}

// The viewable top-level window of the process among the children of `parent`, or 0. A window manager
// puts each top-level window into a frame of its own, a child of the root window: the search goes on
// into the frames, `depth` levels down.
Window ViewableWindowOf(Display* display, Window parent, Atom netWmPid, pid_t pid, int depth) {
    Window root = 0;
    Window itsParent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(display, parent, &root, &itsParent, &children, &count) == 0) {
        return 0;
    }
    for (unsigned i = 0; i < count && found == 0; ++i) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, children[i], &attributes) == 0 || attributes.map_state != IsViewable) {
            continue;
        }
        Atom type = 0;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* value = nullptr;
        bool named = false;
        if (XGetWindowProperty(display, children[i], netWmPid, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                               &value) == Success &&
            value != nullptr) {
            named = items == 1;
            if (named && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(value)) == pid) {
                found = children[i];
            }
            XFree(value);
        }
        if (found == 0 && !named && depth > 1) {
            found = ViewableWindowOf(display, children[i], netWmPid, pid, depth - 1);
        }
    }
    XFree(children);
    return found;
}

// Until the program paints it, the window shows the black root window beneath it. Qt paints a window
// whole, in one image, so two rows of pixels tell: the top one and the middle one. Reading no more
// keeps the polling light for the X server, which the program is waiting on too.
bool Painted(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0) {
        return false;
    }
    for (const int y : {0, attributes.height / 2}) {
        XImage* image =
            XGetImage(display, window, 0, y, static_cast<unsigned>(attributes.width), 1, AllPlanes, ZPixmap);
        if (image == nullptr) {
            return false;
        }
        bool painted = false;
        for (int x = 0; x < attributes.width && !painted; ++x) {
            painted = (XGetPixel(image, x, 0) & 0xFFFFFFU) != 0;
        }
        XDestroyImage(image);
        if (!painted) {
            return false;
        }
    }
    return true;
}

long ResidentKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s IDLE_MS PROGRAM [ARGUMENTS]\n", argv[0]);
        return 2;
    }
    const long idleMs = std::strtol(argv[1], nullptr, 10);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreErrors);
    const Atom netWmPid = XInternAtom(display, "_NET_WM_PID", False);

    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    double mapped = -1;
    double painted = -1;
    Window window = 0;
    while (painted < 0 && Milliseconds(start) < 20000) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "%s ended before its window showed\n", argv[2]);
            return 1;
        }
        if (window == 0 && (window = ViewableWindowOf(display, DefaultRootWindow(display), netWmPid, pid, 3)) != 0) {
            mapped = Milliseconds(start);
        }
        if (window != 0 && Painted(display, window)) {
            painted = Milliseconds(start);
        }
        if (painted < 0) {
            usleep(200);
        }
    }
    long rss = -1;
    if (painted >= 0) {
        usleep(static_cast<useconds_t>(idleMs * 1000));
        rss = ResidentKib(pid);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    if (painted < 0) {
        std::fprintf(stderr, "%s showed no painted window within 20 s\n", argv[2]);
        return 1;
    }
    std::printf("%.1f %.1f %ld\n", mapped, painted, rss);
    return 0;
}
