// SPDX-License-Identifier: MIT
// The pictures the windows show, compiled into the toolkit as Qt resources (pictures.qrc): the PNG files of
// resources/, under ":/ulmero/NAME".
#pragma once

#include <QPixmap>
#include <QString>

namespace ulmero::toolkit::detail {

// The picture at a resource path; null where there is none.
// Read once while the application lives: every window that shows it shares the one pixmap.
QPixmap LoadPicture(const QString& path);

} // namespace ulmero::toolkit::detail
