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

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Of the window with this X id, on the display in $DISPLAY.
Geometry WindowGeometry(unsigned long window);
Image WindowImage(unsigned long window);

} // namespace x_server
