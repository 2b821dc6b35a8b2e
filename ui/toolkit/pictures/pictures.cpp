// SPDX-License-Identifier: MIT
#include "ui/toolkit/pictures/pictures.h"

#include <QCoreApplication>
#include <map>

// A static library's resources are linked in only when named; Q_INIT_RESOURCE wants no namespace.
static void AddPictureResources() {
    Q_INIT_RESOURCE(pictures);
}

namespace ulmero::toolkit::detail {

QPixmap LoadPicture(const QString& path) {
    // Read once: Qt's X11 icon cache keys on the pixmap (docs/memory.md).
    [[maybe_unused]] static const bool added = (AddPictureResources(), true);
    static std::map<QString, QPixmap> pictures;
    if (pictures.empty()) {
        qAddPostRoutine([] { pictures.clear(); });
    }
    auto found = pictures.find(path);
    if (found == pictures.end()) {
        found = pictures.emplace(path, QPixmap(path)).first;
    }
    return found->second;
}

} // namespace ulmero::toolkit::detail
