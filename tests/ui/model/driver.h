// SPDX-License-Identifier: MIT
// The real program, driven as a user drives it (keys to the focused window, mouse clicks on widgets, the
// menus, the close boxes) and read back from its widgets. Nothing here knows how the program works inside.
#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

#include "tests/ui/model/model.h"

class QLineEdit;
class QWidget;

namespace model {

// What the program shows.
struct Observed {
    std::array<QString, kFieldCount> texts;
    std::array<int, kFieldCount> cursors{}; // of every field, which decide what part of its text it shows
    std::array<int, kFieldCount> anchors{}; // of every field: where its selection begins, or its cursor
    std::vector<QString> captions;          // in the order of Captions()
    bool form1Shown = false;
    QString activeWindow; // object names; empty: none
    QString focusWindow;
    QString focus;
    int cursor = -1; // of the field with the focus
    int anchor = -1;
    int aboutWindows = 0; // Form2 windows in existence
    bool aboutShown = false;
    QString aboutText;
    QPoint aboutPosition;
    QSize screen;
    QString clipboard;
};

struct MessageSeen {
    Message message;
    QString problem; // what is wrong with the box beside its text: icon, buttons
    Observed during; // the program while the message shows
};

struct Performed {
    bool ended = false; // the program ended
    bool hung = false;  // the action did not come back
    std::vector<MessageSeen> messages;
};

class Program;

class Driver : public QObject {
  public:
    Driver();
    ~Driver() override;

    // Ends the program, if it has not ended, and starts it afresh as from the desktop. Gives the windows
    // that the program left behind when it was gone: there should be none.
    QStringList Restart();

    // Does the action inside the program's event loop and lets the loop run until the events it caused
    // have been handled. Modal messages are dismissed with OK as they appear.
    Performed Perform(const Action& action);

    Observed Observe() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Do(const Action& action);
    void WatchForMessages(Performed& performed, int generation);
    void Settle();
    bool Activate(QWidget* window);
    void ActivateSomeWindow();
    void Key(Qt::Key key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void ChooseMenu(MenuEntry entry, bool byMouse);
    QWidget* About() const;

    std::unique_ptr<Program> program_;
    QObject context_; // callbacks of an action that is over die with it
    int generation_ = 0;
    bool acting_ = false;
    bool quitSeen_ = false;
};

} // namespace model
