// SPDX-License-Identifier: MIT
// A window of the program, declared control by control in twips; the windows above never see Qt.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "ui/toolkit/design.h"

class QMenu;
class QMenuBar;
class QRect;
class QWidget;

namespace ulmero::toolkit {

namespace detail {
class Announcer;
class ColourBinder;
class TopLevel;
} // namespace detail
namespace x11 {
class Frame;
} // namespace x11

// A menu or submenu of a window's menu bar; "&" marks the access key. Named by role alone.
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
    // Not shown yet. The program ends when none of its windows is shown.
    explicit Window(const WindowDesign& design);
    // Safe from the window's own OnClose handler too.
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Added before the first showing; fields, buttons and pictures lie above labels and lines.
    // Return in the field runs `enter`; no button is ever a default button.
    void AddTextField(const TextFieldDesign& design, std::function<void()> enter = {});
    void AddButton(const ButtonDesign& design, std::function<void()> click);
    void AddLabel(const LabelDesign& design);
    void AddLine(const LineDesign& design);
    void AddPicture(const PictureDesign& design);

    // Above the client area, which keeps its design size.
    Menu AddMenu(ControlName name, std::string_view caption);

    void SetBuddy(ControlName label, ControlName field);

    void SetAccessibleName(ControlName control, std::string_view name);
    std::string DesignAccessibleName(ControlName control) const;

    // What screen readers hear after each result of the field.
    void SetUnit(ControlName field, std::string_view unit);
    std::string DesignUnit(ControlName field) const;

    // Tab order, cycling; the window opens with the focus on the lowest index.
    void SetTabIndexes(std::span<const TabStop> stops);

    // UTF-8. In a result field screen readers hear a new text at once, without its leading blank.
    std::string Text(ControlName field) const;
    void SetText(ControlName field, std::string_view text);

    // A BCP 47 tag ("pt-BR") for screen readers' voices; a label's buddy takes it too.
    void SetLanguage(ControlName control, std::string_view language);

    std::string Caption(ControlName control) const; // for tests
    void SetCaption(ControlName control, std::string_view caption);
    std::string DesignCaption(ControlName control) const;

    // Outer edges in twips, frame included: before the first showing, the frame the window manager told.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void SetLeft(float twips);
    void SetTop(float twips);

    // Frame included, unclamped; centred again should the frame be told late.
    void CentreOnScreen();

    // Normal state, in front; may wait for the frame's answer (docs/desktops.md) but counts as shown.
    void Show();
    void ShowMaximised();
    bool IsShown() const; // for tests (Form2::CurrentState)

    // As the close box does; OnClose may have destroyed this Window when it returns.
    void Close();

    // Each time the window is closed, by any means; `closed` may destroy this Window.
    void OnClose(std::function<void()> closed);

    // For tests.
    QWidget* Widget() const;

  private:
    QWidget* Control(ControlName name) const;
    void Place(QWidget* control, ControlName name, const QRect& pixels, bool aboveGraphics);
    void KeepClientSize();

    std::unique_ptr<detail::TopLevel> window_;
    x11::Frame* frame_;
    QWidget* client_;
    detail::ColourBinder* colours_ = nullptr;
    detail::Announcer* announcer_ = nullptr; // made with the first result field
    QMenuBar* menuBar_ = nullptr;
    QWidget* lowestControl_ = nullptr; // the first added above labels and lines
    int clientWidth_;
    int clientHeight_;
    Colour background_;
};

} // namespace ulmero::toolkit
