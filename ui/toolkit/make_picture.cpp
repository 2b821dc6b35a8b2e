// Used by the build: turns an image file into a picture file that the toolkit paints without decoding.
//   make_picture IMAGE PICTURE_FILE
#include <QFile>
#include <QImage>
#include <cstdio>

#include "ui/toolkit/picture_file.h"

int main(int argc, char* argv[]) {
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
    if (!out.open(QIODevice::WriteOnly) || out.write(ulmero::toolkit::detail::PictureFile(image)) < 0) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
