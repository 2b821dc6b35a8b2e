// SPDX-License-Identifier: MIT
#include "x_server.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <vector>

namespace x_server {

namespace {

// A connection of its own, beside Qt's.
std::unique_ptr<Display, int (*)(Display*)> Open() {
    // The deleter travels with the pointer, so the connection closes on every way out of a caller,
    // exceptions included. The null name makes Xlib take the display from $DISPLAY.
    std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (display == nullptr) {
        throw std::runtime_error("cannot open the X display");
    }
    return display;
}

// The 32-bit values of a property of the window, empty if it has none of that type.
std::vector<unsigned long> Property(Display* display, Window window, const char* name, Atom type) {
    Atom actualType = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* value = nullptr;
    std::vector<unsigned long> result;
    // The length counts 32-bit units, so at most 1024 values are read.
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False, type, &actualType,
                           &format, &items, &after, &value) == Success &&
        value != nullptr) {
        // The call also succeeds when the property is missing or of another type, so both are
        // tested before the data is read as longs.
        if (actualType == type && format == 32) {
            const auto* longs = reinterpret_cast<const unsigned long*>(value); // Xlib's longs, whatever their size
            result.assign(longs, longs + items);
        }
        XFree(value);
    }
    return result;
}

} // namespace

Geometry WindowGeometry(unsigned long window) {
    const auto display = Open();
    XWindowAttributes attributes{};
    XGetWindowAttributes(display.get(), window, &attributes);
    int x = 0;
    int y = 0;
    Window child = 0;
    // The attributes give x and y relative to the parent, which may be a window manager's frame,
    // so the window's own origin is translated to the root's coordinates. A client at 5, 30 inside
    // a borderless frame window at 100, 100 gives 105, 130.
    XTranslateCoordinates(display.get(), window, attributes.root, 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

Image WindowImage(unsigned long window) {
    const Geometry whole = WindowGeometry(window);
    // The area starts at 0, 0 because it is relative to the window, while whole.x and whole.y are
    // on the screen.
    return WindowImage(window, {0, 0, whole.width, whole.height});
}

Image WindowImage(unsigned long window, Geometry area) {
    const auto display = Open();
    // The X protocol refuses this request with an error unless the window is viewable and the area
    // lies within both the window and the screen.
    XImage* image = XGetImage(display.get(), window, area.x, area.y, static_cast<unsigned>(area.width),
                              static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        throw std::runtime_error("cannot read the window's pixels");
    }
    // Keeping the area's corner lets At() take window coordinates. With the area {10, 20, 4, 3},
    // At(11, 21) reads pixel (21 - 20) * 4 + (11 - 10) = 5.
    Image result{area.width, area.height, {}, area.x, area.y};
    result.pixels.reserve(static_cast<std::size_t>(area.width) * area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            // The mask drops anything above the low 24 bits, such as alpha: 0xFF336699 becomes
            // 0x336699.
            result.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFFU));
        }
    }
    XDestroyImage(image);
    return result;
}

bool Viewable(unsigned long window) {
    const auto display = Open();
    XWindowAttributes attributes{};
    // A mapped window with an unmapped ancestor is IsUnviewable, so this one comparison covers the
    // ancestors too.
    return XGetWindowAttributes(display.get(), window, &attributes) != 0 && attributes.map_state == IsViewable;
}

Frame FrameExtents(unsigned long window) {
    const auto display = Open();
    const std::vector<unsigned long> sides = Property(display.get(), window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    if (sides.size() != 4) {
        return {};
    }
    const auto side = [&](std::size_t i) { return static_cast<int>(sides[i]); };
    // The property's order is left, right, top, bottom, and Frame declares its fields in that same
    // order.
    return {side(0), side(1), side(2), side(3)};
}

Geometry FramedGeometry(unsigned long window) {
    const Geometry client = WindowGeometry(window);
    const Frame frame = FrameExtents(window);
    // With a client of 800 x 600 at 105, 130 and a frame of 5, 5, 30, 5, this gives 810 x 635 at
    // 100, 100.
    return {client.x - frame.left, client.y - frame.top, client.width + frame.left + frame.right,
            client.height + frame.top + frame.bottom};
}

Geometry TopLevelGeometry(unsigned long window) {
    const auto display = Open();
    Window topLevel = window;
    // Climbs one parent at a time until the parent is the root. If a query fails, the last window
    // reached is used.
    for (;;) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display.get(), topLevel, &root, &parent, &children, &count) == 0) {
            break;
        }
        // Xlib allocates the list of children on each query, though only the parent is wanted
        // here.
        if (children != nullptr) {
            XFree(children);
        }
        // The parent is 0 when the window asked about is itself the root.
        if (parent == root || parent == 0) {
            break;
        }
        topLevel = parent;
    }
    return WindowGeometry(topLevel);
}

Geometry RootGeometry() {
    const auto display = Open();
    return WindowGeometry(DefaultRootWindow(display.get()));
}

bool WindowManagerRuns() {
    const auto display = Open();
    const Window root = DefaultRootWindow(display.get());
    const std::vector<unsigned long> check = Property(display.get(), root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    // The root must name a window, and that window must name itself in the same property. The size
    // is tested first, so check[0] exists.
    return check.size() == 1 && Property(display.get(), check[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW) == check;
}

SilentWindowManager::SilentWindowManager() : display_(XOpenDisplay(nullptr)) {
    auto* display = static_cast<Display*>(display_);
    if (display == nullptr) {
        throw std::runtime_error("cannot open the X display");
    }
    const Window root = DefaultRootWindow(display);
    // An InputOnly window must have depth 0 and border 0. It is never mapped, serving only to
    // carry the property.
    Window check = XCreateWindow(display, root, 0, 0, 1, 1, 0, 0, InputOnly, CopyFromParent, 0, nullptr);
    const Atom checkAtom = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    // Both windows get the check window's id, which is what WindowManagerRuns() compares.
    for (const Window window : {check, root}) {
        XChangeProperty(display, window, checkAtom, XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&check), 1);
    }
    Atom supported[] = {XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False),
                        XInternAtom(display, "_NET_FRAME_EXTENTS", False)};
    XChangeProperty(display, root, XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(supported), std::size(supported));
    // Waits until the server has handled the requests, so other connections see the properties
    // once the constructor returns.
    XSync(display, False);
}

SilentWindowManager::~SilentWindowManager() {
    auto* display = static_cast<Display*>(display_);
    const Window root = DefaultRootWindow(display);
    // Properties on the root outlive the connection that set them, so they are deleted before it
    // closes.
    XDeleteProperty(display, root, XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False));
    XDeleteProperty(display, root, XInternAtom(display, "_NET_SUPPORTED", False));
    XCloseDisplay(display); // and its check window with it
}

namespace {

// Asks the window manager, as a pager or the like does on the user's behalf, to do `request` to the window,
// with the request's first data values.
void AskWindowManager(unsigned long window, const char* request, std::initializer_list<long> data) {
    const auto display = Open();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display.get(), request, False);
    event.xclient.format = 32;
    // The message holds five longs, so data may have no more than that; those not given stay zero
    // from the event's initialisation.
    std::copy(data.begin(), data.end(), event.xclient.data.l);
    // EWMH has such requests sent to the root with these two masks, which is how they reach the
    // window manager.
    XSendEvent(display.get(), DefaultRootWindow(display.get()), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    // Waits for the server only: the window manager may act later, so a caller must wait for the
    // effect itself.
    XSync(display.get(), False);
}

} // namespace

void Restore(unsigned long window) {
    // Needed just to look up the atoms, which are the same for all connections to a server and so
    // hold in the one AskWindowManager() opens.
    const auto display = Open();
    const long maximisedVertically =
        static_cast<long>(XInternAtom(display.get(), "_NET_WM_STATE_MAXIMIZED_VERT", False));
    const long maximisedHorizontally =
        static_cast<long>(XInternAtom(display.get(), "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    // Removes both states; 2: the user's own choice.
    AskWindowManager(window, "_NET_WM_STATE", {0, maximisedVertically, maximisedHorizontally, 2});
}

// Only a request: the window stays if the window manager or the program does not act on it.
// CurrentTime fills the timestamp, which comes first in this message.
void CloseByWindowManager(unsigned long window) {
    // 2: the user's own choice.
    AskWindowManager(window, "_NET_CLOSE_WINDOW", {CurrentTime, 2});
}

} // namespace x_server
