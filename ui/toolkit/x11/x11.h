// SPDX-License-Identifier: MIT
// Inside the toolkit: what it asks of the X server itself, beyond what Qt asks: the frame a window
// manager will put around a window, over Qt's own connection to the X server, before the window is
// shown. Over libxcb (frame.cpp) where the build has it; elsewhere none.cpp, which asks nothing: no
// window's frame is known before it shows.
#pragma once

#include <QMarginsF>
#include <QObject>
#include <QWidget>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ulmero::toolkit::x11 {

// A question put to the window manager about the frame of a window, not yet answered.
struct FrameAsked {
    std::uint32_t window;   // the native window, on the X server
    std::uint32_t root;     // its screen's root window, where the question goes
    std::uint32_t request;  // the question
    std::uint32_t property; // where the answer comes
    std::chrono::steady_clock::time_point when;
};

// Asks the window manager for the frame, title bar included, that it will put around the top-level
// window once it is shown in its normal state; to be asked before the window is first mapped, once its
// flags are set. Nothing is asked where no window manager can say: on another platform than X11, with
// no window manager, or with one that does not offer to tell. Asking makes the window's native window
// if it has none yet: from then on its position is that of its client area.
std::optional<FrameAsked> AskWindowManagerForFrame(QWidget& window);

// Puts the question once more, as it was put. A window manager that is starting takes the questions
// of its first moments without answering them.
void AskAgain(const FrameAsked& asked);

// The answer, in logical pixels: the window manager answers while the window is being filled, and is
// waited for only for a short, bounded time from the asking; none if it has not answered by then. Once
// that time is past, the answer is looked for once, without waiting.
std::optional<QMarginsF> FrameAnswer(const FrameAsked& asked, const QWidget& window);

// Watches what the window manager sends the asked window until it takes the window into its frame (as it
// maps it):
// - A window manager may answer the question with a ConfigureNotify event of its own making, as it
//   answers a request it does not grant: openbox puts the window where it would sit in a frame at the
//   screen's top-left corner, at the size its native window had when asked (Qt's first size of a
//   window). Qt would take that for the window's place and size, and a hidden window would keep
//   them: it would show there, at that size, and the window manager would place it itself, since its
//   position would no longer be the program's. Such events are dropped: until the window manager frames
//   the window, it is where the program put it.
// - When the answer comes (its _NET_FRAME_EXTENTS property is set), `answered` runs once, from the event
//   loop, unless `context` is gone by then.
void WatchFrame(const FrameAsked& asked, QObject* context, std::function<void()> answered);
void StopWatchingFrame(const FrameAsked& asked);

} // namespace ulmero::toolkit::x11
