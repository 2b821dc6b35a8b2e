// SPDX-License-Identifier: MIT
#include "ui/toolkit/pictures/pictures.h"

#include <QCoreApplication>
#include <map>

// The toolkit is a static library: nothing would pull the pictures' resource data into a program unless
// it is named. Q_INIT_RESOURCE names it, and may only be used outside any namespace.
static void AddPictureResources() {
    Q_INIT_RESOURCE(pictures);
}

namespace ulmero::toolkit::detail {

QPixmap LoadPicture(const QString& path) {
    // On X11 Qt hands each window's icon to the window manager through its pixmap cache, keyed by the
    // identity of the icon's pixmap: an icon read anew for every window left a copy there for every window
    // ever opened, until the cache was full. So each picture is read once and shared by every window; it
    // goes with the application.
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
