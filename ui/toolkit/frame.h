// Inside the toolkit: the frame a window manager puts around a window, known before the window is shown.
#pragma once

#include <QMarginsF>
#include <QWidget>

namespace ulmero::toolkit::detail {

// The frame, title bar included, that the window manager says it will put around the top-level window
// once it is shown in its normal state, in logical pixels; asked before the window is first mapped. None
// where no window manager can say: on another platform than X11, with no window manager, or with one
// that does not offer to tell (the answer is awaited for a short, bounded time). Asking makes the
// window's native window if it has none yet: from then on its position is that of its client area.
QMarginsF AskWindowManagerForFrame(QWidget& window);

} // namespace ulmero::toolkit::detail
