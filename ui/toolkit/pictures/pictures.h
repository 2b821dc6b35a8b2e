// SPDX-License-Identifier: MIT
// Pictures as the program compiles them in: their pixels ready to paint, so that starting needs no image
// decoder (finding Qt's image plugins and decoding PNG files is a noticeable share of the start-up). A
// picture file holds four 32-bit words in the machine's byte order: the text "ULPX", the width, the height and the
// QImage format (RGB32, or ARGB32 premultiplied where the picture has transparent pixels); then its rows, four bytes to
// a pixel. The build makes them from the PNG files in resources/ (make_picture.cpp).
#pragma once

#include <QPixmap>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace ulmero::toolkit::detail {

// "ULPX" in the order of the bytes on a little-endian machine.
inline constexpr std::uint32_t kPictureMagic = 0x58504C55;
inline constexpr std::size_t kPictureHeaderBytes = 4 * sizeof(std::uint32_t);

// The picture in a resource that holds a picture file; null where there is none.
// Read once while the application lives: every window that shows it shares the one pixmap.
QPixmap LoadPicture(const QString& path);

} // namespace ulmero::toolkit::detail
