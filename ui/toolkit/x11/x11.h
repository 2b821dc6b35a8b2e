// SPDX-License-Identifier: MIT
// Inside the toolkit: what it asks of the X server itself, beyond what Qt asks: the frame a window
// manager will put around a top-level window, over Qt's own connection to the X server, before the
// window is first shown, so that the window is placed with its frame. Over libxcb (frame.cpp) where the
// build has it; elsewhere none.cpp, which asks nothing: no window's frame is known before it shows.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QMarginsF>
#include <QObject>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

class QTimer;
class QWidget;

namespace ulmero::toolkit::x11 {

// The frame of a top-level window, and the window's first placing and showing, which wait for it. Made
// once the window's flags are set, as the window's child: the question goes to the window manager then,
// and the answer comes while the window is filled. Nothing is asked where no window manager can say: on
// another platform than X11, with no window manager, or with one that does not offer to tell. Asking
// makes the window's native window: from then on its position is that of its client area.
class Frame final : public QObject, public QAbstractNativeEventFilter {
  public:
    explicit Frame(QWidget& window);

    // Until the window is first shown, the frame the window manager will put around it: its answer,
    // waited for a short, bounded time from the asking when first needed; none if it has not answered by
    // then, or where nothing was asked. None once the window is shown: Qt's frame geometry then holds
    // the real frame.
    QMarginsF Predicted();
    // Runs `place`, which reads and sets the window's outer edges, now; and once more should the window
    // manager tell the frame only after that, while the window is not yet shown: Predicted() then gives
    // the frame it told.
    void Place(std::function<void()> place);
    // Runs `show` now; or, while the window manager has not yet told the frame it was asked for, once it
    // tells (after the window is placed again), and at the latest two seconds after the asking. The
    // window manager handles its requests in turn, so it would answer before it could map the window
    // anyway: the window shows no later for that, and shows where it belongs.
    void Show(std::function<void()> show);
    // Whether a show is waiting for the answer.
    bool ShowPending() const { return static_cast<bool>(pendingShow_); }

    // What the window manager sends the window until it takes it into its frame (as it maps it):
    // - It may answer the question with a ConfigureNotify event of its own making, as it answers a
    //   request it does not grant: openbox puts the window where it would sit in a frame at the screen's
    //   top-left corner, at the size its native window had when asked (Qt's first size of a window). Qt
    //   would take that for the window's place and size, and a hidden window would keep them: it would
    //   show there, at that size, and the window manager would place it itself, since its position would
    //   no longer be the program's. Such events are dropped: until the window manager frames the window,
    //   it is where the program put it.
    // - When the answer comes (its _NET_FRAME_EXTENTS property is set), a late answer is taken, from the
    //   event loop.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    // The question put to the window manager.
    struct Asked {
        std::uint32_t root;     // its screen's root window, where the question goes
        std::uint32_t request;  // the question
        std::uint32_t property; // where the answer comes
        std::chrono::steady_clock::time_point when;
    };

    // Puts the question (again): a window manager that is starting takes the questions of its first
    // moments without answering them.
    void Ask() const;
    // The answer, in logical pixels, waited for only a short, bounded time from the asking; none if it has
    // not come by then. Once that time is past, it is looked for once, without waiting.
    std::optional<QMarginsF> Answer() const;
    void AnsweredLate();
    void ShowNow();
    // Shows the window, placed as if it had no frame, for the window manager to centre its frame there.
    void ShowAroundCentre(const std::function<void()>& show) const;

    QWidget& window_;
    std::uint32_t native_ = 0; // the native window, on the X server, where a window manager runs
    std::optional<Asked> asked_;
    std::optional<QMarginsF> predicted_;
    bool late_ = false;   // the frame was needed before the window manager told it
    bool framed_ = false; // in the window manager's frame: from now on its events say where the window is
    std::function<void()> placeAgain_;
    std::function<void()> pendingShow_;
    QTimer* askingAgain_ = nullptr; // while a show waits
};

} // namespace ulmero::toolkit::x11
