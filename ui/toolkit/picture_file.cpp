/*
 * Keeps pictures as raw pixels in a Qt resource, so that showing one needs a copy and no image
 * decoder. PictureFile writes a header of four 32-bit numbers (magic, width, height, QImage
 * format) and then the rows from the top down; LoadPicture checks that header and rebuilds the
 * image from it. The two share this layout and must change together. Numbers and pixels are in the
 * byte order of the machine that writes them.
 */
#include "ui/toolkit/picture_file.h"

#include <QResource>
#include <array>
#include <cstdint>
#include <cstring>

namespace ulmero::toolkit::detail {

namespace {

constexpr std::uint32_t kMagic = 0x58504C55; // "ULPX" in the order of the bytes on a little-endian machine
constexpr std::size_t kHeaderBytes = 4 * sizeof(std::uint32_t);

} // namespace

QByteArray PictureFile(const QImage& image) {
    // Both formats take 4 bytes a pixel, and they are the only two that LoadPicture accepts.
    const QImage pixels =
        image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    const std::array<std::uint32_t, 4> header{kMagic, static_cast<std::uint32_t>(pixels.width()),
                                              static_cast<std::uint32_t>(pixels.height()),
                                              static_cast<std::uint32_t>(pixels.format())};
    QByteArray file(reinterpret_cast<const char*>(header.data()), kHeaderBytes);
    // Rows are packed without padding: a picture of 3 by 2 pixels gives 16 + 2 * 12 = 40 bytes.
    for (int y = 0; y < pixels.height(); ++y) {
        file.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), qsizetype{pixels.width()} * 4);
    }
    return file;
}

QPixmap LoadPicture(const QString& path) {
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression &&
        static_cast<std::size_t>(resource.size()) >= kHeaderBytes) {
        std::array<std::uint32_t, 4> header{};
        std::memcpy(header.data(), resource.data(), kHeaderBytes);
        const auto [magic, width, height, format] = header;
        const bool known = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
        // The size must match exactly, or the row copies below could read past the resource. With
        // both sides at most 16384, the pixels take at most 2^30 bytes, so the product cannot
        // overflow.
        if (magic == kMagic && known && width <= 0x4000 && height <= 0x4000 &&
            static_cast<std::size_t>(resource.size()) == kHeaderBytes + std::size_t{width} * height * 4) {
            // Copied row by row: the resource's bytes need not be aligned as QImage wants them.
            QImage image(static_cast<int>(width), static_cast<int>(height), static_cast<QImage::Format>(format));
            const uchar* row = resource.data() + kHeaderBytes;
            for (int y = 0; y < image.height(); ++y, row += std::size_t{width} * 4) {
                std::memcpy(image.scanLine(y), row, std::size_t{width} * 4);
            }
            return QPixmap::fromImage(std::move(image));
        }
    }
    // Whatever fails the checks, such as a PNG or a compressed resource, is left to Qt's own image
    // readers; the pixmap is null if they fail too.
    return QPixmap(path);
}

} // namespace ulmero::toolkit::detail
