// SPDX-License-Identifier: MIT
// A build without libxcb: nothing is asked of an X server beside what Qt asks itself.
#include "ui/toolkit/x11/x11.h"

namespace ulmero::toolkit::x11 {

std::optional<FrameAsked> AskWindowManagerForFrame(QWidget& /*window*/) {
    return std::nullopt;
}

// Nothing is ever asked, so there is nothing to ask again, to answer or to watch.
void AskAgain(const FrameAsked& /*asked*/) {}

std::optional<QMarginsF> FrameAnswer(const FrameAsked& /*asked*/, const QWidget& /*window*/) {
    return std::nullopt;
}

void WatchFrame(const FrameAsked& /*asked*/, QObject* /*context*/, std::function<void()> /*answered*/) {}

void StopWatchingFrame(const FrameAsked& /*asked*/) {}

} // namespace ulmero::toolkit::x11
