// SPDX-License-Identifier: MIT
// Inside the toolkit: the window manager's frame, asked of the X server before a window first shows
// (frame.cpp over libxcb; none.cpp without it). The story is in docs/desktops.md.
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

// A top-level window's frame, and its first placing and showing, which wait for it. Made as the
// window's child once its flags are set; asking makes the native window.
class Frame final : public QObject, public QAbstractNativeEventFilter {
  public:
    explicit Frame(QWidget& window);

    // The frame the window manager told, waited for briefly; none without an answer or once shown.
    QMarginsF Predicted();
    // Runs `place` now, and again should the frame be told late, before the window shows.
    void Place(std::function<void()> place);
    // Runs `show` now, or once a late answer comes (two seconds at most after asking).
    void Show(std::function<void()> show);
    bool ShowPending() const { return static_cast<bool>(pendingShow_); }

    // Drops openbox's ConfigureNotify events until the window is framed, and takes a late answer.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    struct Asked {
        std::uint32_t window;
        std::uint32_t root;     // where the question goes
        std::uint32_t request;  // _NET_REQUEST_FRAME_EXTENTS
        std::uint32_t property; // _NET_FRAME_EXTENTS
        std::chrono::steady_clock::time_point when;
    };

    // Again while waiting: a starting window manager drops the first questions.
    void Ask() const;
    // In logical pixels; waits only within a short time of the asking.
    std::optional<QMarginsF> Answer() const;
    void AnsweredLate();
    void ShowNow();

    QWidget& window_;
    std::optional<Asked> asked_;
    std::optional<QMarginsF> predicted_;
    bool late_ = false;   // the frame was needed before it was told
    bool framed_ = false; // from now on the window's events say where it is
    std::function<void()> placeAgain_;
    std::function<void()> pendingShow_;
    QTimer* askingAgain_ = nullptr; // while a show waits
};

} // namespace ulmero::toolkit::x11
