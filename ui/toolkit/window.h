// SPDX-License-Identifier: MIT
// A window of the program, declared control by control in the terms of its layout. The windows above
// this layer never see Qt: they name controls and speak in twips. What is marked "for tests" the
// program itself never needs.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit/design.h"

class QMenu;
class QMenuBar;
class QRect;
class QWidget;

namespace ulmero::toolkit {

namespace detail {
class Announcer;
class ColourBinder;
class Group;
class TopLevel;
} // namespace detail
namespace x11 {
class Frame;
} // namespace x11

// A menu of a window's menu bar, or a submenu of one. "&" in a caption marks the access key; no entry has
// a shortcut key or a check mark. Menus and entries are named by their role name alone ("Erase", also
// for {"Erase", 0}): each is the only member of its group.
class Menu {
  public:
    Menu AddMenu(ControlName name, std::string_view caption);
    void AddEntry(ControlName name, std::string_view caption, std::function<void()> click);

  private:
    friend class Window;
    explicit Menu(QMenu* menu) : menu_(menu) {}

    QMenu* menu_;
};

class Window {
  public:
    // A new window with its design's caption, icon, frame and client size, and no controls yet: an
    // ordinary top-level window with no owner. It is not shown. The program ends when none of its windows
    // is shown: a window that was never shown, or was closed, does not keep it running.
    explicit Window(const WindowDesign& design);
    // May run at any time, also from the window's own close handler (OnClose): the window then goes once
    // that close has been handled.
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Controls, and the menus below, are added before the window is first shown. Wherever controls
    // overlap, text fields, buttons and pictures lie above labels and lines.
    // Return, or the keypad's Enter, in the text field runs `enter`, the focus staying in the field; in
    // a field without one they do nothing. No button is ever a default button that they would press.
    void AddTextField(const TextFieldDesign& design, std::function<void()> enter = {});
    void AddButton(const ButtonDesign& design, std::function<void()> click);
    void AddLabel(const LabelDesign& design);
    void AddLine(const LineDesign& design);
    void AddPicture(const PictureDesign& design);

    // The menu bar sits above the client area; the client area keeps its design size.
    Menu AddMenu(ControlName name, std::string_view caption);

    // Gathers text fields and buttons into a group, which screen readers take as one pane of the window, called by its
    // name as the focus comes into it from outside; it shows nothing, and every control keeps its place
    // and tab index. F6 moves the focus to the first control of the next group that takes the focus, in
    // the order the groups were added, from the last back to the first; Shift+F6 the other way. From a
    // control in no group, F6 goes to the first group and Shift+F6 to the last.
    void AddGroup(ControlName name, std::string_view accessibleName, std::span<const ControlName> members);

    // The label names the field for screen readers, whatever caption it shows.
    void SetBuddy(ControlName label, ControlName field);

    // What screen readers call a control whose design names it (accessibleName), or a group, whatever
    // it shows.
    void SetAccessibleName(ControlName control, std::string_view name);
    // The name the control was made with.
    std::string DesignAccessibleName(ControlName control) const;

    // What screen readers hear after each result of a result field (TextFieldDesign::unit), whatever its
    // name says; and the unit it was made with.
    void SetUnit(ControlName field, std::string_view unit);
    std::string DesignUnit(ControlName field) const;

    // Tab moves the focus to the next higher tab index among the controls that take it, from the highest
    // back to the lowest; Shift+Tab the other way. The window opens with the focus on the lowest.
    void SetTabIndexes(std::span<const TabStop> stops);

    // What screen readers hear, politely, each time a button has been clicked (ButtonDesign::heard),
    // and what it was made with.
    void SetHeard(ControlName button, std::string_view heard);
    std::string DesignHeard(ControlName button) const;

    // The whole text of a text field, as UTF-8. A new text shows at once, from its first character; in a
    // result field, screen readers hear it at once too, if it is not empty: without the blank that may
    // lead it (the room of a minus sign), then its unit.
    std::string Text(ControlName field) const;
    void SetText(ControlName field, std::string_view text);

    // The language the control's caption or name is now written in, a BCP 47 tag ("pt-BR"), for screen
    // readers that speak each language in its own voice; a label's buddy takes it too, as it takes its
    // name from the label; a group's is that of its name. Every control starts in the window's language
    // (WindowDesign::language).
    void SetLanguage(ControlName control, std::string_view language);

    // The caption of a button or label. A new caption shows at once.
    std::string Caption(ControlName control) const; // for tests
    void SetCaption(ControlName control, std::string_view caption);
    // The caption the button or label was made with, whatever it shows now.
    std::string DesignCaption(ControlName control) const;

    // The outer edges and size, frame and menu bar included, in twips. Until the window is first shown
    // the window manager has not framed it: the frame is the one it says it will put around the window
    // (on X11, from a window manager that tells it), and none where it cannot tell; the size is then that
    // of the client area and the menu bar. Set before the first showing, the edges give the position the
    // window takes when restored.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void SetLeft(float twips);
    void SetTop(float twips);

    // Centres the window, made but not yet shown, on the screen, its frame included. Nothing is clamped:
    // on a screen smaller than the window an edge is negative, and stays so. Should the window manager
    // tell the frame only after this, the window is centred again, with it, before it shows (Show waits
    // for that answer).
    void CentreOnScreen();

    // Shows the window in its normal state and brings it to the front; a window that is shown already
    // keeps its place and size. Where the window manager has been asked for the frame and has not yet
    // answered, the window shows once it answers (it would not map the window before), and at the latest
    // two seconds after the window was made; it counts as shown from now on.
    void Show();
    void ShowMaximised();
    bool IsShown() const; // for tests (Form2::CurrentState)

    // Closes the window as its close box does. Once the close has been handled nothing of this Window
    // may be touched: OnClose may have destroyed it.
    void Close();

    // Runs `closed` each time the window has been closed: by its close box, the close command of its
    // system menu, the platform's close keystroke or Close(). The close cannot be refused. `closed` may
    // destroy this Window.
    void OnClose(std::function<void()> closed);

    // For tests: the Qt window, to drive and read its widgets.
    QWidget* Widget() const;

  private:
    QWidget* Control(ControlName name) const;
    detail::Group* GroupNamed(ControlName name) const; // none if no group is so called
    void FocusGroup(int step);
    void Place(QWidget* control, ControlName name, const QRect& pixels, bool aboveGraphics);
    void KeepClientSize();

    std::unique_ptr<detail::TopLevel> window_;
    x11::Frame* frame_; // the window's child
    QWidget* client_;
    detail::ColourBinder* colours_ = nullptr;
    detail::Announcer* announcer_ = nullptr; // made with the first result field or heard button
    std::vector<detail::Group*> groups_;     // in the order added, children of the client area
    QMenuBar* menuBar_ = nullptr;
    QWidget* lowestControl_ = nullptr; // the first control added that lies above labels and lines
    int clientWidth_;
    int clientHeight_;
    Colour background_;
};

} // namespace ulmero::toolkit
