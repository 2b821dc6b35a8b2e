// SPDX-License-Identifier: MIT
// The windows' pictures: resources/*.png compiled in as ":/ulmero/NAME" (pictures.qrc).
#pragma once

#include <QPixmap>
#include <QString>

namespace ulmero::toolkit::detail {

// Null where there is none; read once and shared by every window.
QPixmap LoadPicture(const QString& path);

} // namespace ulmero::toolkit::detail
