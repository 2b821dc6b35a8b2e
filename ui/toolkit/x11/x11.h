// SPDX-License-Identifier: MIT
// The window manager's frame, asked before a window first shows (docs/desktops.md).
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

// Made as the window's child once its flags are set; asking makes the native window.
class Frame final : public QObject, public QAbstractNativeEventFilter {
  public:
    explicit Frame(QWidget& window);

    // Empty without an answer or once shown.
    QMarginsF Predicted();
    // Now, and again if the frame is told late.
    void Place(std::function<void()> place);
    // Now, or on a late answer (two seconds at most).
    void Show(std::function<void()> show);
    bool ShowPending() const { return static_cast<bool>(pendingShow_); }

    // Drops openbox's ConfigureNotify events until framed.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    struct Asked {
        std::uint32_t root;
        std::uint32_t request;  // _NET_REQUEST_FRAME_EXTENTS
        std::uint32_t property; // _NET_FRAME_EXTENTS
        std::chrono::steady_clock::time_point when;
    };

    // Repeated: a starting window manager drops the first.
    void Ask() const;
    // Logical pixels.
    std::optional<QMarginsF> Answer() const;
    void AnsweredLate();
    void ShowNow();
    void ShowAroundCentre(const std::function<void()>& show) const;

    QWidget& window_;
    std::uint32_t native_ = 0; // where a window manager runs
    std::optional<Asked> asked_;
    std::optional<QMarginsF> predicted_;
    bool late_ = false;
    bool framed_ = false; // the window's events now say where it is
    std::function<void()> placeAgain_;
    std::function<void()> pendingShow_;
    QTimer* askingAgain_ = nullptr;
};

} // namespace ulmero::toolkit::x11
