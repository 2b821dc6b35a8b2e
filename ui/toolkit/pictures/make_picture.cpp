// SPDX-License-Identifier: MIT
// Used by the build: turns an image file into a picture file that the toolkit paints without decoding.
//   make_picture IMAGE PICTURE_FILE
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <array>
#include <cstdint>
#include <cstdio>

#include "ui/toolkit/pictures/picture_file.h"

namespace {

using ulmero::toolkit::detail::kPictureHeaderBytes;
using ulmero::toolkit::detail::kPictureMagic;

// Lays out the header, then the pixel rows from the top down, in the byte order of the machine
// that runs the build. The alpha channel decides between the two formats, both of 4 bytes a pixel.
QByteArray PictureFile(const QImage& image) {
    const QImage pixels =
        image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    const std::array<std::uint32_t, 4> header{kPictureMagic, static_cast<std::uint32_t>(pixels.width()),
                                              static_cast<std::uint32_t>(pixels.height()),
                                              static_cast<std::uint32_t>(pixels.format())};
    // The header array holds 16 bytes, so kPictureHeaderBytes must not be greater.
    QByteArray file(reinterpret_cast<const char*>(header.data()), kPictureHeaderBytes);
    for (int y = 0; y < pixels.height(); ++y) {
        // Only the pixels of a row are appended, width * 4 bytes, whatever the stride of the
        // image.
        file.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), qsizetype{pixels.width()} * 4);
    }
    return file;
}

} // namespace

int main(int argc, char* argv[]) {
    // Status 2 means wrong usage, 1 a file that could not be read or written.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s IMAGE PICTURE_FILE\n", argv[0]);
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    // The image is converted only once the file is open; opening it empties a file already there.
    if (!out.open(QIODevice::WriteOnly) || out.write(PictureFile(image)) < 0) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
