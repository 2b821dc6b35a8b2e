// SPDX-License-Identifier: MIT
// Inside the toolkit: the frame a window manager puts around a window, known before the window is shown.
#pragma once

#include <QMarginsF>
#include <QWidget>
#include <chrono>
#include <cstdint>
#include <optional>

namespace ulmero::toolkit::detail {

// A question put to the window manager about the frame of a window, not yet answered.
struct FrameAsked {
    std::uint32_t window;   // the native window, on the X server
    std::uint32_t property; // where the answer comes
    std::chrono::steady_clock::time_point when;
};

// Asks the window manager for the frame, title bar included, that it will put around the top-level
// window once it is shown in its normal state; to be asked before the window is first mapped, once its
// flags are set. Nothing is asked where no window manager can say: on another platform than X11, with
// no window manager, or with one that does not offer to tell. Asking makes the window's native window
// if it has none yet: from then on its position is that of its client area.
std::optional<FrameAsked> AskWindowManagerForFrame(QWidget& window);

// The answer, in logical pixels: the window manager answers while the window is being filled, and is
// waited for only for a short, bounded time from the asking; none if it has not answered by then.
QMarginsF FrameAnswer(const FrameAsked& asked, const QWidget& window);

} // namespace ulmero::toolkit::detail
