// SPDX-License-Identifier: MIT
// A window of the program, declared control by control in twips; the windows above never see Qt.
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

// "&" marks the access key.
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
    // Hidden. The program ends when no window is shown.
    explicit Window(const WindowDesign& design);
    // Safe from OnClose too.
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Before the first showing; labels and lines lie beneath. No button is a default button.
    void AddTextField(const TextFieldDesign& design, std::function<void()> enter = {});
    void AddButton(const ButtonDesign& design, std::function<void()> click);
    void AddLabel(const LabelDesign& design);
    void AddLine(const LineDesign& design);
    void AddPicture(const PictureDesign& design);

    // The client area keeps its design size.
    Menu AddMenu(ControlName name, std::string_view caption);

    // An unseen pane to screen readers; F6/Shift+F6 go to the next/previous one's first member, wrapping.
    void AddGroup(ControlName name, std::string_view accessibleName, std::span<const ControlName> members);

    void SetBuddy(ControlName label, ControlName field);

    // Of a control, or of a group.
    void SetAccessibleName(ControlName control, std::string_view name);
    std::string DesignAccessibleName(ControlName control) const;

    // Heard after each result.
    void SetUnit(ControlName field, std::string_view unit);
    std::string DesignUnit(ControlName field) const;

    // Cycling; the focus opens on the lowest.
    void SetTabIndexes(std::span<const TabStop> stops);

    // Heard after each click (ButtonDesign::heard).
    void SetHeard(ControlName button, std::string_view heard);
    std::string DesignHeard(ControlName button) const;

    // UTF-8. A result field's new text is heard at once, without its leading blank.
    std::string Text(ControlName field) const;
    void SetText(ControlName field, std::string_view text);

    // "pt-BR", for screen readers; a label's buddy takes it too; a group's is its name's.
    void SetLanguage(ControlName control, std::string_view language);

    std::string Caption(ControlName control) const; // for tests
    void SetCaption(ControlName control, std::string_view caption);
    std::string DesignCaption(ControlName control) const;

    // Outer edges in twips, frame included, as told before the first showing.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void SetLeft(float twips);
    void SetTop(float twips);

    // Unclamped; again if the frame is told late.
    void CentreOnScreen();

    // In front; may wait for the frame (docs/desktops.md) but counts as shown.
    void Show();
    void ShowMaximised();
    bool IsShown() const; // for tests (Form2::CurrentState)

    // As the close box; this Window may be gone on return.
    void Close();

    // By any means; `closed` may destroy this Window.
    void OnClose(std::function<void()> closed);

    // For tests.
    QWidget* Widget() const;

  private:
    QWidget* Control(ControlName name) const;
    detail::Group* GroupNamed(ControlName name) const; // none if no group is so called
    void FocusGroup(int step);
    void Place(QWidget* control, ControlName name, const QRect& pixels, bool aboveGraphics);
    void KeepClientSize();

    std::unique_ptr<detail::TopLevel> window_;
    x11::Frame* frame_;
    QWidget* client_;
    detail::ColourBinder* colours_ = nullptr;
    detail::Announcer* announcer_ = nullptr;
    std::vector<detail::Group*> groups_;
    QMenuBar* menuBar_ = nullptr;
    QWidget* lowestControl_ = nullptr; // the first above labels and lines
    int clientWidth_;
    int clientHeight_;
    Colour background_;
};

} // namespace ulmero::toolkit
