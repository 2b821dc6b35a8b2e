// SPDX-License-Identifier: MIT
#include "ui/toolkit/pictures/picture_file.h"

#include <QCoreApplication>
#include <QResource>
#include <array>
#include <cstring>
#include <map>

namespace ulmero::toolkit::detail {

namespace {

// The picture as the resource holds it, read anew.
QPixmap ReadPicture(const QString& path) {
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression &&
        static_cast<std::size_t>(resource.size()) >= kPictureHeaderBytes) {
        std::array<std::uint32_t, 4> header{};
        std::memcpy(header.data(), resource.data(), kPictureHeaderBytes);
        const auto [magic, width, height, format] = header;
        const bool known = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
        if (magic == kPictureMagic && known && width <= 0x4000 && height <= 0x4000 &&
            static_cast<std::size_t>(resource.size()) == kPictureHeaderBytes + std::size_t{width} * height * 4) {
            // Copied row by row: the resource's bytes need not be aligned as QImage wants them.
            QImage image(static_cast<int>(width), static_cast<int>(height), static_cast<QImage::Format>(format));
            const uchar* row = resource.data() + kPictureHeaderBytes;
            for (int y = 0; y < image.height(); ++y, row += std::size_t{width} * 4) {
                std::memcpy(image.scanLine(y), row, std::size_t{width} * 4);
            }
            return QPixmap::fromImage(std::move(image));
        }
    }
    return {};
}

} // namespace

QPixmap LoadPicture(const QString& path) {
    // On X11 Qt hands each window's icon to the window manager through its pixmap cache, keyed by the
    // identity of the icon's pixmap: an icon read anew for every window left a copy there for every window
    // ever opened, until the cache was full. So each picture is read once and shared by every window; it
    // goes with the application.
    static std::map<QString, QPixmap> pictures;
    if (pictures.empty()) {
        qAddPostRoutine([] { pictures.clear(); });
    }
    auto found = pictures.find(path);
    if (found == pictures.end()) {
        found = pictures.emplace(path, ReadPicture(path)).first;
    }
    return found->second;
}

} // namespace ulmero::toolkit::detail
