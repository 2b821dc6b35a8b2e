// SPDX-License-Identifier: MIT
// What Ulmero's state is and how each thing a user does changes it, written down from how the program
// is meant to behave, not from its code. The model test drives the real program with the same actions and
// compares the two after every one.
//
// The state is the text of the 32 fields, the captions of the panels, the About window (none, hidden or
// shown, and its text) and where the keyboard focus is. How a field edits its text as the user types,
// deletes, selects, copies and pastes, and where its cursor and selection go as the focus comes and goes,
// are the platform's line edit's, not Ulmero's: the model does not redo them. It says which fields the
// platform edited in an action, and the test reads their text, cursor and selection, and the clipboard,
// back from the program after it.
#pragma once

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "core/conversions.h"
#include "tests/ui/layout.h"

namespace model {

inline constexpr int kFieldCount = 32;

// The controls and tables of the window layout (tests/ui/layout.h).
using layout::Control;

// The convert buttons: the row's input field, result field (numbers of Text1 to Text32) and conversion.
using ConvertRow = layout::PanelRow;
std::span<const ConvertRow> ConvertButtons();

// The erase buttons and the four fields each empties.
using layout::EraseRow;
std::span<const EraseRow> EraseButtons();

// The captions of the panels: the design caption, what the English switch writes and what the Portuguese
// switch writes (nullptr: that switch leaves the control alone).
using layout::CaptionRow;
std::span<const CaptionRow> Captions();

// The controls of Form1 that take the keyboard focus, in the order Tab visits them.
std::span<const Control> FocusCycle();

// The three messages of the menus.
struct Message {
    QString text;
    QString title;
    friend bool operator==(const Message&, const Message&) = default;
};

enum class AboutWindow { None, Hidden, Shown };
enum class AboutText { English, Portuguese };
enum class ActiveWindow { None, Form1, Form2 };

// The menu entries that do something.
enum class MenuEntry { Erase, Portuguese, English, Exit, About };

// A single-line text field: its text, and the selection from anchor to cursor, as Ulmero writes them or
// as read back after the platform edited them.
struct Field {
    QString text;
    int cursor = 0;
    int anchor = 0;
};

struct State {
    std::array<Field, kFieldCount> fields; // Text1 to Text32
    std::vector<const char*> captions;     // one to a row of Captions(), as shown
    bool form1Shown = true;
    int focus = 0; // in FocusCycle(): the control of Form1 that has, or gets back, the focus

    AboutWindow about = AboutWindow::None;
    AboutText aboutText = AboutText::English; // while an About window exists
    std::optional<QPoint> aboutMovedTo;       // where the user moved it; none: where its Load step put it

    ActiveWindow active = ActiveWindow::Form1;
    QString clipboard; // the desktop's, outlives the program
    bool running = true;

    // The program as it starts: every field empty, the design captions, the focus in Text1, no About
    // window. The clipboard is the desktop's and stays as it was.
    static State Start(const QString& clipboard);
};

// What a user does. Keys go where the keyboard focus is; mouse actions name what they click.
enum class Kind {
    Type,        // text typed on the keyboard, one key to a character
    Key,         // an editing key, or Alt+O (key)
    Paste,       // another program puts text on the clipboard, then Ctrl+V
    Tab,         // Tab
    Backtab,     // Shift+Tab
    ClickButton, // a mouse click on a button of Form1 (target: into ConvertButtons(), then EraseButtons())
    ClickField,  // a mouse click into a field (target: 0 for Text1), then End
    CloseForm1,  // the close box of the main window
    Menu,        // a menu entry (menu), chosen from the keyboard or with the mouse (byMouse)
    AboutOk,     // a mouse click on the About window's OK button
    CloseAbout,  // the close box of the About window
    MoveAbout,   // the user drags the About window to a new place (target: x, variant: y)
    Activate,    // the user brings a window to the front by clicking its title bar (window)
};

enum class Key { Backspace, Delete, Home, End, Return, Escape, SelectAll, Copy, Cut, Paste, AltO };

struct Action {
    Kind kind = Kind::Type;
    QString text;
    int target = 0;
    int variant = 0;
    Key key = Key::Backspace;
    MenuEntry menu = MenuEntry::Erase;
    bool byMouse = false;
    ActiveWindow window = ActiveWindow::Form1;

    // One line, readable in a failure report: `type "1,5"`, `click Command15`.
    QString Describe() const;
};

// What became of a field in an action, and who decided it.
enum class Edit {
    None,    // nothing: it is as it was
    Cursor,  // the platform may have moved its cursor and selection (the focus came or went, Home, End,
             // Ctrl+A), and left its text
    Text,    // the platform edited its text too, as the user typed, deleted, cut or pasted
    Written, // Ulmero wrote its text, which puts the cursor at the start: the model knows all of it
};

// What an action leads to beside the new state.
struct Outcome {
    bool applies = true;                   // false: the action cannot be done in this state, and nothing happens
    std::optional<Message> message;        // the modal message the action shows, after all its changes
    std::array<Edit, kFieldCount> edits{}; // Text1 to Text32; where the platform decided, the test reads
                                           // the field back from the program
    bool clipboardEdited = false;          // Ctrl+C or Ctrl+X in a field: the clipboard is read back too
};

// The step of the model for one action. A program that ends leaves `running` false; the next action then
// starts from State::Start.
Outcome Step(State& state, const Action& action);

// The text the About window shows. The first sentence (the author) and the e-mail address are the
// program's own; they are learnt from the first About window seen and must never change after. Gives an
// empty text when `shown` is a right About text in that language, else what is wrong with it.
class AboutTexts {
  public:
    QString Check(const QString& shown, AboutText language);

  private:
    std::optional<QString> author_[2];
    std::optional<QString> address_;
};

// The characters of a text one by one, each one or two UTF-16 code units (a surrogate pair).
QStringList Characters(const QString& text);

// Where an About window is put when it is made on a screen of this size in pixels: half the screen less
// half the window, in twips, to the nearest pixel. The window's size is its design size, since the window
// manager has not yet framed it when its Load step runs.
QPoint AboutCentred(QSize screen);

} // namespace model
