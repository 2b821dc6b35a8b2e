// SPDX-License-Identifier: MIT
#include "tests/ui/model/driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "tests/ui/driving.h"
#include "ui/main/form1.h"

namespace model {

namespace {

// Exit codes of the event loop that an action runs in.
constexpr int kGoesOn = 101;
// The exit code carries the outcome back to Perform(): kGoesOn when the action has settled, kHung
// when the watchdog stepped in, and any other value when the program ended by itself. Both must
// therefore differ from each other and from 0, the code of an ordinary quit.
constexpr int kHung = 102;

// Finds hidden windows as well as shown ones, and gives null when no top-level widget has the
// name.
QWidget* TopLevel(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name) {
            return widget;
        }
    }
    return nullptr;
}

// The close box: the platform asks the window to close, as the window manager does.
void CloseBox(QWidget* window) {
    // Needs a window that has been shown, since a widget has no window handle before its native
    // window is created.
    window->windowHandle()->close();
}

} // namespace

// The program as main() makes it.
class Program {
  public:
    // The widgets are looked up once, after the window is shown. The pointers belong to this
    // program's window and are good only as long as this object; Restart() makes a new Program and
    // so looks them up again.
    Program() {
        form1_.Show();
        window_ = form1_.Window().Widget();
        for (int number = 1; number <= kFieldCount; ++number) {
            fields_[static_cast<std::size_t>(number - 1)] = Find<QLineEdit>(QStringLiteral("Text%1").arg(number));
        }
        for (const CaptionRow& row : Captions()) {
            captions_.push_back(Find<QWidget>(row.control.ObjectName()));
        }
    }

    QWidget* Form1() const { return window_; }
    QLineEdit* Field(int number) const { return fields_[static_cast<std::size_t>(number - 1)]; }
    const std::vector<QWidget*>& CaptionControls() const { return captions_; }

    template <class Kind> Kind* Find(const QString& name) const { return driving::Find<Kind>(window_, name); }

  private:
    // Owns the window; window_, fields_ and captions_ only point into it.
    ulmero::Form1 form1_;
    QWidget* window_;
    std::array<QLineEdit*, kFieldCount> fields_{};
    std::vector<QWidget*> captions_;
};

// A filter on the application object sees the events of all objects in its thread. The end of the
// program is noticed in two ways, a Quit event and the last window closing, and both set
// quitSeen_. They are in place before Restart() makes the first program.
Driver::Driver() {
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::lastWindowClosed, this, [this] { quitSeen_ = true; });
    Restart();
}

Driver::~Driver() {
    qApp->removeEventFilter(this);
    program_.reset();
    // Carries out pending deleteLater() calls now, as no event loop may run again to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Only watches: returning false lets every event go on to its receiver. The check on watched
// leaves out Quit events sent to other objects.
bool Driver::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qApp && event->type() == QEvent::Quit) {
        quitSeen_ = true;
    }
    return false;
}

// Ends the running program completely before the next one starts, so that two never exist
// together. Returns the class and object name of each top-level widget that outlived its program,
// for example QWidget "Form2"; the list is empty when nothing was left behind.
QStringList Driver::Restart() {
    program_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList left;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        left += QStringLiteral("%1 \"%2\"").arg(widget->metaObject()->className(), widget->objectName());
        delete widget; // so that the next program starts clean all the same
    }
    program_ = std::make_unique<Program>();
    // Keys are sent to the window with the focus, so no action could be trusted to arrive without
    // an active window.
    if (!Activate(program_->Form1())) {
        qFatal("Form1 does not become the active window");
    }
    return left;
}

// Runs one action inside a real event loop and reports how it ended. One zero timer performs the
// action once exec() is running, a second one settles and leaves the loop with kGoesOn. A program
// that quits leaves the loop by itself, with its own code.
Performed Driver::Perform(const Action& action) {
    Performed performed;
    // Each queued callback keeps the number of its action and does nothing once the number has
    // moved on. This also protects the references to action and performed, which are valid only
    // until Perform() returns.
    const int generation = ++generation_;
    quitSeen_ = false;
    QTimer::singleShot(0, &context_, [this, generation, &action, &performed] {
        if (generation != generation_) {
            return;
        }
        acting_ = true;
        // Has to be queued before Do(): a modal message keeps Do() from returning, and only a
        // timer already waiting can fire in the message's own event loop and dismiss it.
        WatchForMessages(performed, generation);
        Do(action);
        acting_ = false;
        QTimer::singleShot(0, &context_, [this, generation] {
            if (generation != generation_ || quitSeen_) {
                return; // the program is ending: its event loop returns by itself
            }
            Settle();
            // Settle() handles events and may itself bring the quit, so the flag is asked again;
            // leaving with kGoesOn then would hide that the program ended.
            if (!quitSeen_) {
                QCoreApplication::exit(kGoesOn);
            }
        });
    });
    int code = 0;
    {
        // Limited to the block around exec(), so the twenty seconds cover this action alone.
        const driving::Watchdog watchdog(std::chrono::seconds(20), kHung);
        code = QApplication::exec();
    }
    ++generation_; // what is still queued for this action does nothing
    acting_ = false;
    performed.hung = code == kHung;
    // Code 0 from a quit gives ended without hung, 101 gives neither, and 102 gives hung without
    // ended.
    performed.ended = code != kGoesOn && code != kHung;
    if (!performed.ended) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return performed;
}

// Every modal message that shows during the action is read and dismissed with OK, as the user would.
void Driver::WatchForMessages(Performed& performed, int generation) {
    // Looks once for each turn of the event loop and queues itself again as long as Do() is
    // running. It keeps doing so after a message is dismissed, so a second message from the same
    // action is found too.
    QTimer::singleShot(0, &context_, [this, &performed, generation] {
        if (generation != generation_) {
            return;
        }
        if (QWidget* modal = QApplication::activeModalWidget()) {
            MessageSeen seen;
            // Taken before the box is dismissed, so it records the windows and fields as they are
            // behind the message.
            seen.during = Observe();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                seen.message = {box->text(), box->windowTitle()};
                // The count is tested before the button itself, so the last condition looks at the
                // only button there is.
                if (box->icon() != QMessageBox::Information || box->buttons().size() != 1 ||
                    box->standardButton(box->buttons().front()) != QMessageBox::Ok) {
                    seen.problem = QStringLiteral("not an information box with one OK button");
                }
                performed.messages.push_back(seen);
                QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
            } else {
                seen.problem =
                    QStringLiteral("a modal %1 that is no message box").arg(modal->metaObject()->className());
                performed.messages.push_back(seen);
                // Closed even though it is unexpected, because Do() could not return while it is
                // open.
                modal->close();
            }
        }
        // Once Do() has returned the chain ends here, and nothing more is queued for this action.
        if (acting_) {
            WatchForMessages(performed, generation);
        }
    });
}

// Lets the events the action caused be handled: deferred deletions, activation. Where the active window
// went away, another shown window becomes active, as the window manager makes it.
void Driver::Settle() {
    // Deletions come first, so that a window about to vanish is gone before the active window is
    // looked at.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    ActivateSomeWindow();
}

void Driver::ActivateSomeWindow() {
    // While a message or a menu is open it has the keyboard, and bringing another window forward
    // would disturb it.
    if (QApplication::activeWindow() != nullptr || QApplication::activeModalWidget() != nullptr ||
        QApplication::activePopupWidget() != nullptr) {
        return;
    }
    // The main window is preferred, About comes second, and with both hidden nothing is activated.
    if (program_->Form1()->isVisible()) {
        Activate(program_->Form1());
    } else if (QWidget* about = About(); about != nullptr && about->isVisible()) {
        Activate(about);
    }
}

// Returns at once if the window is active already. Otherwise it waits, handling events, and gives
// false if the window has not become active when Qt's default time is up.
bool Driver::Activate(QWidget* window) {
    if (QApplication::activeWindow() == window) {
        return true;
    }
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Looked up afresh on each call because the window can come and go between actions. Null means
// there is none; a window that is returned may still be hidden.
QWidget* Driver::About() const {
    return TopLevel(QStringLiteral("Form2"));
}

// A key pressed and released, sent where the keyboard sends it: to the window with the focus.
void Driver::Key(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    // The null widget leaves the choice of receiver to Qt Test, which gives an open popup menu the
    // key before the focus window; the keyboard route in ChooseMenu() depends on that. The cast
    // selects the overload for widgets, as a bare nullptr would fit the one for windows too.
    QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr), key, text, modifiers);
}

void Driver::Do(const Action& action) {
    switch (action.kind) {
    case Kind::Type:
        for (const QString& text : Characters(action.text)) {
            // A character typed before may have ended the program, and the rest of the text then
            // has nowhere to go.
            if (quitSeen_) {
                break;
            }
            // A character outside the basic plane comes as two code units, which are joined here:
            // D83D and DE00 give 1F600.
            const char32_t c = text.size() == 2 ? QChar::surrogateToUcs4(text[0], text[1]) : text[0].unicode();
            // Keys of an ordinary keyboard carry their codes; the rest comes as text alone.
            Qt::Key key = Qt::Key_unknown;
            Qt::KeyboardModifiers modifiers = Qt::NoModifier;
            // Qt's codes for these keys equal the upper-case character. "a" becomes Key_A without
            // a modifier and "A" becomes Key_A with Shift, while "é" (E9) lies outside the range
            // and keeps Key_unknown.
            if (c > 0x20 && c < 0x7F) {
                key = static_cast<Qt::Key>(QChar(c).toUpper().unicode());
                modifiers = QChar(c).isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
            } else if (c == U' ') {
                key = Qt::Key_Space;
            }
            Key(key, text, modifiers);
            // Done after each character, since a key such as Space on a focused button can close
            // the active window and leave the next one without a receiver.
            ActivateSomeWindow();
        }
        break;
    case Kind::Key:
        switch (action.key) {
        case model::Key::Backspace:
            Key(Qt::Key_Backspace, QStringLiteral("\b"));
            break;
        case model::Key::Delete:
            Key(Qt::Key_Delete, QStringLiteral("\x7f"));
            break;
        case model::Key::Home:
            Key(Qt::Key_Home);
            break;
        case model::Key::End:
            Key(Qt::Key_End);
            break;
        case model::Key::Return:
            Key(Qt::Key_Return, QStringLiteral("\r"));
            break;
        case model::Key::Escape:
            Key(Qt::Key_Escape, QStringLiteral("\x1b"));
            break;
        case model::Key::SelectAll:
            // With Ctrl the text is the control character of the letter, its place in the
            // alphabet: A is 01, C is 03, V, the 22nd letter, is 16 in hexadecimal.
            Key(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
            break;
        case model::Key::Copy:
            Key(Qt::Key_C, QStringLiteral("\x03"), Qt::ControlModifier);
            break;
        case model::Key::Cut:
            Key(Qt::Key_X, QStringLiteral("\x18"), Qt::ControlModifier);
            break;
        case model::Key::Paste:
            Key(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
            break;
        case model::Key::AltO: {
            // A button pressed by its access key clicks a moment later, as if pressed by hand.
            QWidget* about = About();
            // Asked before the key is sent, because the key may hide the window. Only then is
            // there a delayed click to wait for, for at most a second.
            const bool onAbout = about != nullptr && QApplication::activeWindow() == about;
            Key(Qt::Key_O, QStringLiteral("o"), Qt::AltModifier);
            if (onAbout) {
                (void)QTest::qWaitFor([this] { return About() == nullptr || !About()->isVisible(); }, 1000);
            }
            break;
        }
        }
        break;
    case Kind::Paste:
        // Replaces the clipboard, which stays changed after the action and shows in later
        // observations.
        QGuiApplication::clipboard()->setText(action.text);
        Key(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
        break;
    case Kind::Tab:
        Key(Qt::Key_Tab, QStringLiteral("\t"));
        break;
    case Kind::Backtab:
        Key(Qt::Key_Backtab, QString(), Qt::ShiftModifier);
        break;
    case Kind::ClickButton: {
        // Any target from 0 up is folded onto one row of buttons, the convert buttons first and
        // the erase buttons after them. A target equal to the number of convert buttons picks the
        // first erase button.
        const int buttons = static_cast<int>(ConvertButtons().size() + EraseButtons().size());
        const int button = action.target % buttons;
        const Control control = button < static_cast<int>(ConvertButtons().size())
                                    ? ConvertButtons()[static_cast<std::size_t>(button)].button
                                    : EraseButtons()[static_cast<std::size_t>(button) - ConvertButtons().size()].button;
        Activate(program_->Form1()); // a click into a window brings it to the front
        QTest::mouseClick(program_->Find<QAbstractButton>(control.ObjectName()), Qt::LeftButton);
        break;
    }
    case Kind::ClickField: {
        // Target 0 gives field 1, kFieldCount - 1 the last field, and kFieldCount field 1 again.
        QLineEdit* field = program_->Field(action.target % kFieldCount + 1);
        Activate(program_->Form1());
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
        // Where a click in the middle puts the cursor depends on the text and its font; End makes
        // the position the same everywhere.
        Key(Qt::Key_End);
        break;
    }
    case Kind::CloseForm1:
        CloseBox(program_->Form1());
        break;
    case Kind::Menu:
        ChooseMenu(action.menu, action.byMouse);
        break;
    case Kind::AboutOk:
        if (QWidget* about = About()) {
            Activate(about);
            QTest::mouseClick(about->findChild<QAbstractButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        }
        break;
    case Kind::CloseAbout:
        if (QWidget* about = About()) {
            CloseBox(about);
        }
        break;
    case Kind::MoveAbout:
        if (QWidget* about = About()) {
            // Here target and variant are the left and top position on the screen.
            about->move(action.target, action.variant);
        }
        break;
    case Kind::Activate:
        Activate(action.window == ActiveWindow::Form1 ? program_->Form1() : About());
        break;
    }
}

// The menus as the user works them, in the main window brought to the front first: from the keyboard
// (Alt and the menu's access key, then the entry's, or the arrow keys and Enter where it has none), or
// with the mouse, clicking the menu, the submenu and the entry.
void Driver::ChooseMenu(MenuEntry entry, bool byMouse) {
    struct Path {
        MenuEntry entry;
        const char* menu;
        const char* submenu; // or nullptr
        const char* name;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    };
    // The arrow keys count on the order of the entries and on the first one being highlighted when
    // a menu opens. In File, two steps down lead from Erase past Lang to Exit; in Lang, one step
    // leads from Port to Eng. A change in the menus has to be followed here.
    const Path paths[] = {
        {MenuEntry::Erase, "File", nullptr, "Erase", {{Qt::Key_F, Qt::AltModifier}, {Qt::Key_E, {}}}},
        {MenuEntry::Portuguese,
         "File",
         "Lang",
         "Port",
         {{Qt::Key_F, Qt::AltModifier}, {Qt::Key_L, {}}, {Qt::Key_Return, {}}}},
        {MenuEntry::English,
         "File",
         "Lang",
         "Eng",
         {{Qt::Key_F, Qt::AltModifier}, {Qt::Key_L, {}}, {Qt::Key_Down, {}}, {Qt::Key_Return, {}}}},
        {MenuEntry::Exit,
         "File",
         nullptr,
         "Exit",
         {{Qt::Key_F, Qt::AltModifier}, {Qt::Key_Down, {}}, {Qt::Key_Down, {}}, {Qt::Key_Return, {}}}},
        {MenuEntry::About, "Help", nullptr, "About", {{Qt::Key_H, Qt::AltModifier}, {Qt::Key_A, {}}}},
    };
    QWidget* form1 = program_->Form1();
    Activate(form1);
    for (const Path& path : paths) {
        if (path.entry != entry) {
            continue;
        }
        if (!byMouse) {
            for (const auto& [key, modifiers] : path.keys) {
                // The text that goes with a letter key is its lower-case letter: Key_F is 5 after
                // Key_A, which gives "f". Key_Down has no letter and is sent with empty text.
                const QChar letter = key >= Qt::Key_A && key <= Qt::Key_Z ? QChar(u'a' + (key - Qt::Key_A)) : QChar();
                const QString text = key == Qt::Key_Return ? QStringLiteral("\r")
                                     : letter.isNull()     ? QString()
                                                           : QString(letter);
                Key(key, text, modifiers);
            }
            return;
        }
        // Clicked as the platform delivers a click, through the window it lands in: Qt 6.8 and later hand
        // a menu the clicks that come through its popup's window, and ignore those sent to its widget.
        const auto click = [](QWidget* on, QAction* action, auto geometry) {
            // The geometry is in the coordinates of the menu or bar, so its centre is mapped to
            // the window that receives the click.
            QWidget* window = on->window();
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              on->mapTo(window, geometry(action).center()));
        };
        auto* bar = form1->findChild<QMenuBar*>();
        auto* menu = form1->findChild<QMenu*>(QLatin1String(path.menu));
        click(bar, menu->menuAction(), [bar](QAction* action) { return bar->actionGeometry(action); });
        if (path.submenu != nullptr) {
            // The submenu may open a moment after the click, and its entry can be clicked only
            // once it is showing. From then on menu stands for the submenu, so the last click is
            // measured in the right popup.
            auto* submenu = form1->findChild<QMenu*>(QLatin1String(path.submenu));
            click(menu, submenu->menuAction(), [menu](QAction* action) { return menu->actionGeometry(action); });
            (void)QTest::qWaitFor([submenu] { return submenu->isVisible(); }, 1000);
            menu = submenu;
        }
        click(menu, form1->findChild<QAction*>(QLatin1String(path.name)),
              [menu](QAction* action) { return menu->actionGeometry(action); });
    }
}

// Only reads, so it can be called in the middle of an action, as WatchForMessages() does while a
// message is open.
Observed Driver::Observe() const {
    Observed seen;
    // The end of the selection away from the cursor. With characters 1 to 4 selected, a cursor at
    // 4 gives anchor 1 and a cursor at 1 gives anchor 4; without a selection the anchor is the
    // cursor.
    const auto anchor = [](const QLineEdit* field) {
        const int cursor = field->cursorPosition();
        return !field->hasSelectedText()           ? cursor
               : field->selectionStart() == cursor ? field->selectionEnd()
                                                   : field->selectionStart();
    };
    for (int number = 1; number <= kFieldCount; ++number) {
        const QLineEdit* field = program_->Field(number);
        seen.texts[static_cast<std::size_t>(number - 1)] = field->text();
        seen.cursors[static_cast<std::size_t>(number - 1)] = field->cursorPosition();
        seen.anchors[static_cast<std::size_t>(number - 1)] = anchor(field);
    }
    // Goes through the controls in the order of Captions(), so each text has the index of its row
    // there. A control that is not a label has to be a button.
    for (QWidget* control : program_->CaptionControls()) {
        if (auto* label = qobject_cast<QLabel*>(control)) {
            seen.captions.push_back(label->text());
        } else {
            seen.captions.push_back(qobject_cast<QAbstractButton*>(control)->text());
        }
    }
    seen.form1Shown = program_->Form1()->isVisible();
    // With no active window the name keeps its initial value, and the same holds below for the
    // focus.
    if (QWidget* active = QApplication::activeWindow()) {
        seen.activeWindow = active->objectName();
    }
    if (QWidget* focus = QApplication::focusWidget()) {
        seen.focus = focus->objectName();
        seen.focusWindow = focus->window()->objectName();
        if (const auto* field = qobject_cast<QLineEdit*>(focus)) {
            seen.cursor = field->cursorPosition();
            seen.anchor = anchor(field);
        }
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("Form2")) {
            // Counts hidden windows too. If there is more than one, the remaining values come from
            // the last one in the list.
            ++seen.aboutWindows;
            seen.aboutShown = widget->isVisible();
            if (auto* label = widget->findChild<QLabel*>(QStringLiteral("Label1"))) {
                seen.aboutText = label->text();
            }
            // The corner of the frame, not of the client area, because move() in the MoveAbout
            // action places the frame as well.
            seen.aboutPosition = widget->frameGeometry().topLeft();
        }
    }
    seen.screen = QGuiApplication::primaryScreen()->geometry().size();
    seen.clipboard = QGuiApplication::clipboard()->text();
    return seen;
}

} // namespace model
