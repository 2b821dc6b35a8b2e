// SPDX-License-Identifier: MIT
// Without libxcb: no frame is known before a window shows; placed once, shown at once.
#include "ui/toolkit/x11/x11.h"

#include <QWidget>
#include <utility>

namespace ulmero::toolkit::x11 {

Frame::Frame(QWidget& window) : QObject(&window), window_(window) {}

QMarginsF Frame::Predicted() {
    return {};
}

void Frame::Place(std::function<void()> place) {
    place();
}

void Frame::Show(std::function<void()> show) {
    show();
}

bool Frame::nativeEventFilter(const QByteArray& /*eventType*/, void* /*message*/, qintptr* /*result*/) {
    return false;
}

} // namespace ulmero::toolkit::x11
