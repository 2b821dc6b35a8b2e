#include "x_server.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <memory>
#include <stdexcept>

namespace x_server {

namespace {

// A connection of its own, beside Qt's.
std::unique_ptr<Display, int (*)(Display*)> Open() {
    std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (display == nullptr) {
        throw std::runtime_error("cannot open the X display");
    }
    return display;
}

} // namespace

Geometry WindowGeometry(unsigned long window) {
    const auto display = Open();
    XWindowAttributes attributes{};
    XGetWindowAttributes(display.get(), window, &attributes);
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display.get(), window, attributes.root, 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

Image WindowImage(unsigned long window) {
    const auto display = Open();
    XWindowAttributes attributes{};
    XGetWindowAttributes(display.get(), window, &attributes);
    XImage* image = XGetImage(display.get(), window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        throw std::runtime_error("cannot read the window's pixels");
    }
    Image result{attributes.width, attributes.height, {}};
    result.pixels.reserve(static_cast<std::size_t>(attributes.width) * attributes.height);
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
            result.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFFU));
        }
    }
    XDestroyImage(image);
    return result;
}

} // namespace x_server
