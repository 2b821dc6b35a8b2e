// SPDX-License-Identifier: MIT
// What the X server itself shows of a window, read past Qt: its geometry and its pixels, in the
// server's (device) pixels.
#pragma once

#include <cstdint>
#include <vector>

namespace x_server {

struct Geometry {
    int x; // of the top-left corner, on the screen
    int y;
    int width;
    int height;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // 0xRRGGBB, row by row
    int left = 0;                      // where the image's first pixel lies in the window
    int top = 0;

    // Of the pixel at x, y of the window.
    std::uint32_t At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y - top) * width + static_cast<std::size_t>(x - left)];
    }
};

// The frame a window manager has put around a window (_NET_FRAME_EXTENTS), in pixels.
struct Frame {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// Of the window with this X id, on the display in $DISPLAY.
Geometry WindowGeometry(unsigned long window);
Image WindowImage(unsigned long window);
// Only the part of the window in `area` (its x and y from the window's corner).
Image WindowImage(unsigned long window, Geometry area);
// Mapped, and all its ancestors too.
bool Viewable(unsigned long window);
// None when no window manager has said it.
Frame FrameExtents(unsigned long window);
// The window and its frame, on the screen.
Geometry FramedGeometry(unsigned long window);
// The child of the root window that holds the window: the window itself, or the window manager's frame
// window (which may be larger than the frame, with borders that cannot be seen).
Geometry TopLevelGeometry(unsigned long window);

// The root window's size.
Geometry RootGeometry();
// Whether a window manager runs (and names itself on the root window, as EWMH asks).
bool WindowManagerRuns();
// A window manager that hangs: named on the root window as EWMH asks, offering to tell a window's frame
// before mapping it, and never answering; it neither frames nor maps windows. Gone with this object.
class SilentWindowManager {
  public:
    SilentWindowManager();
    ~SilentWindowManager();
    SilentWindowManager(const SilentWindowManager&) = delete;
    SilentWindowManager& operator=(const SilentWindowManager&) = delete;

  private:
    void* display_; // its connection, which holds its check window
};

// Asks the window manager to restore the maximised window, as its title bar's button does.
void Restore(unsigned long window);
// Asks the window manager to close the window, as its close box does.
void CloseByWindowManager(unsigned long window);

} // namespace x_server
