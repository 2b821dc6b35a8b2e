// SPDX-License-Identifier: MIT
// Inside the toolkit: what screen readers are told beyond what Qt's widgets tell them by themselves.
#pragma once

#include <QString>
#include <QWidget>

namespace ulmero::toolkit::detail {

// Installs, once, before the first window is made, the accessible interfaces of the toolkit's own (for
// every line edit, whatever its class, and for announcers) and the order of events that keeps a screen
// reader from reading a field twice as the focus enters it.
void InstallAccessibility();

// A place in a window, unseen and never focused, through which screen readers hear a text at once
// wherever the focus is: a result as it comes, while the focus stays on the button that made it. To
// them it is a notification, which they read out whenever it shows.
class Announcer final : public QWidget {
  public:
    explicit Announcer(QWidget* parent);

    void Announce(const QString& text);
};

} // namespace ulmero::toolkit::detail
