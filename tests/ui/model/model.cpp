// SPDX-License-Identifier: MIT
#include "tests/ui/model/model.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

namespace model {

namespace {

// The rest of the About texts; the author's sentence before them and the address after them are the
// program's own.
const QString kEnglishMade = QStringLiteral("This program was made to simplify the communication between U.S. and the "
                                            "other countries that do not use miles, inches, feets or pounds.");
const QString kEnglishThanks = QStringLiteral("Thank you for downloading this program and if you have any ideas or "
                                              "complains, just send an e-mail to");
const QString kPortugueseMade = QStringLiteral("Esse programa foi feito para simplificar a comunicação entre os E.U.A "
                                               "e os outros países que não usam milhas, polegadas, pés ou libras.");
const QString kPortugueseThanks = QStringLiteral("Obrigado por realizar o download desse programa e se você tiver "
                                                 "alguma idéia ou reclamações, mande um e-mail para");

bool StartsWith(const char* name, const char* prefix) {
    return std::string_view(name).starts_with(prefix);
}

int FieldNumber(const Control& control) {
    return StartsWith(control.name, "Text") ? std::stoi(control.name + 4) : 0;
}

// The field of Form1 that has, or gets back, the keyboard focus: its number, or 0 for a button or the
// picture strip.
int FocusNumber(const State& state) {
    return FieldNumber(FocusCycle()[static_cast<std::size_t>(state.focus)]);
}

// The field the keys go to now, or 0: none while another window is active or Form1 is closed.
int KeysGoTo(const State& state) {
    return state.active == ActiveWindow::Form1 && state.form1Shown ? FocusNumber(state) : 0;
}

Field& FieldOf(State& state, int number) {
    return state.fields[static_cast<std::size_t>(number - 1)];
}

// Ulmero writing a field's text: the cursor goes to the start, so that the field shows the text from its
// first character, and the selection goes away. Whatever the platform did to the field earlier in the
// action is gone with it.
void SetText(State& state, Outcome& out, int number, const QString& text) {
    Field& field = FieldOf(state, number);
    field.text = text;
    field.cursor = field.anchor = 0;
    out.edits[static_cast<std::size_t>(number - 1)] = Edit::Written;
}

// The platform's line edit deciding part of a field (number 0: none), unless Ulmero wrote it in this
// action: the focus coming or going, and keys that move the cursor or the selection only, leave its text
// as it was.
void ByPlatform(Outcome& out, int number, Edit edit) {
    if (number == 0) {
        return;
    }
    Edit& was = out.edits[static_cast<std::size_t>(number - 1)];
    if (was != Edit::Written) {
        was = std::max(was, edit);
    }
}

int IndexIn(std::span<const Control> controls, const Control& control) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i] == control) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void CloseAbout(State& state) {
    state.about = AboutWindow::None;
    state.aboutMovedTo.reset();
    if (state.form1Shown) {
        state.active = ActiveWindow::Form1;
    } else {
        state.running = false; // the last window shown is gone
    }
}

// The button's Click: a convert button fills its result field, an erase button empties its panel.
void Click(State& state, Outcome& out, int button) {
    const auto converts = ConvertButtons();
    if (button < static_cast<int>(converts.size())) {
        const ConvertRow& row = converts[static_cast<std::size_t>(button)];
        const std::string input = FieldOf(state, row.input).text.toStdString();
        SetText(state, out, row.result, QString::fromStdString(ulmero::Convert(row.conversion, input)));
        return;
    }
    for (int number : EraseButtons()[static_cast<std::size_t>(button) - converts.size()].fields) {
        SetText(state, out, number, QString());
    }
}

// Which button of ConvertButtons() and EraseButtons() a control is, or -1.
int ButtonNumber(const Control& control) {
    int number = 0;
    for (const ConvertRow& row : ConvertButtons()) {
        if (row.button == control) {
            return number;
        }
        ++number;
    }
    for (const EraseRow& row : EraseButtons()) {
        if (row.button == control) {
            return number;
        }
        ++number;
    }
    return -1;
}

// Space, and Return, press the button with the focus: in the About window OK, its only control.
void PressFocusedButton(State& state, Outcome& out) {
    if (state.active == ActiveWindow::Form2) {
        CloseAbout(state);
        return;
    }
    if (state.active != ActiveWindow::Form1 || KeysGoTo(state) != 0) {
        return;
    }
    const int button = ButtonNumber(FocusCycle()[static_cast<std::size_t>(state.focus)]);
    if (button >= 0) {
        Click(state, out, button);
    }
}

// A character typed: into a field, whatever the line edit makes of it (which characters go in, and
// where, is the platform's); on a button Space presses it, and nothing else does anything.
void TypeCharacter(State& state, Outcome& out, const QString& character) {
    if (state.active == ActiveWindow::Form2) {
        if (character == QLatin1String(" ")) {
            PressFocusedButton(state, out);
        }
        return;
    }
    if (state.active != ActiveWindow::Form1) {
        return;
    }
    if (const int field = KeysGoTo(state)) {
        ByPlatform(out, field, Edit::Text);
        return;
    }
    if (character == QLatin1String(" ")) {
        PressFocusedButton(state, out);
    }
}

// Return in an input field runs its row's Click, as the row's convert button does; in a result field
// it does nothing.
void EnterField(State& state, Outcome& out, int field) {
    const auto converts = ConvertButtons();
    for (std::size_t row = 0; row < converts.size(); ++row) {
        if (converts[row].input == field) {
            Click(state, out, static_cast<int>(row));
        }
    }
}

// An editing key: in a field the line edit's to handle (where Backspace and Delete stop, what Ctrl+C
// puts on the clipboard), but Return, which converts an input field's row; on a button only Return does
// anything, it presses it.
void EditingKey(State& state, Outcome& out, Key key) {
    if (key == Key::Return) {
        if (const int field = KeysGoTo(state)) {
            EnterField(state, out, field);
        } else {
            PressFocusedButton(state, out);
        }
        return;
    }
    const int field = KeysGoTo(state);
    if (field == 0) {
        return; // buttons and the picture strip do nothing with these keys
    }
    switch (key) {
    case Key::Backspace:
    case Key::Delete:
    case Key::Paste:
        ByPlatform(out, field, Edit::Text);
        break;
    case Key::Cut:
        ByPlatform(out, field, Edit::Text);
        out.clipboardEdited = true;
        break;
    case Key::Copy:
        out.clipboardEdited = true;
        break;
    case Key::Home:
    case Key::End:
    case Key::SelectAll:
        ByPlatform(out, field, Edit::Cursor);
        break;
    case Key::Return: // converted the row, or pressed the button with the focus, above
    case Key::Escape:
    case Key::AltO:
        break;
    }
}

void WriteCaptions(State& state, bool portuguese) {
    const auto rows = Captions();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (const char* caption = portuguese ? rows[i].portuguese : rows[i].english) {
            state.captions[i] = caption;
        }
    }
}

std::optional<Message> ChooseMenu(State& state, Outcome& out, MenuEntry entry) {
    state.active = ActiveWindow::Form1;
    switch (entry) {
    case MenuEntry::Erase:
        for (int number = 1; number <= kFieldCount; ++number) {
            SetText(state, out, number, QString());
        }
        return Message{QStringLiteral("All fields were erased"), QStringLiteral("Alert")};
    case MenuEntry::Portuguese:
        WriteCaptions(state, true);
        if (state.about == AboutWindow::None) {
            state.about = AboutWindow::Hidden; // created, and placed by its Load step, but not shown
            state.aboutMovedTo.reset();
        }
        state.aboutText = AboutText::Portuguese;
        return Message{QStringLiteral("O idioma foi mudado para Português"), QStringLiteral("Alerta")};
    case MenuEntry::English:
        WriteCaptions(state, false);
        return Message{QStringLiteral("The language has been changed to English"), QStringLiteral("Alert")};
    case MenuEntry::Exit:
        state.running = false;
        return {};
    case MenuEntry::About:
        if (state.about == AboutWindow::None) {
            state.aboutText = AboutText::English;
            state.aboutMovedTo.reset();
        }
        state.about = AboutWindow::Shown;
        state.active = ActiveWindow::Form2;
        return {};
    }
    return {};
}

} // namespace

std::span<const ConvertRow> ConvertButtons() {
    return layout::kPanels;
}
std::span<const EraseRow> EraseButtons() {
    return layout::kErase;
}
std::span<const CaptionRow> Captions() {
    return layout::kCaptions;
}

std::span<const Control> FocusCycle() {
    static const std::vector<Control> cycle = [] {
        std::vector<layout::TabIndex> stops(std::begin(layout::kTabIndexes), std::end(layout::kTabIndexes));
        std::ranges::sort(stops, {}, &layout::TabIndex::index);
        std::vector<Control> controls;
        for (const layout::TabIndex& stop : stops) {
            if (!StartsWith(stop.control.name, "Label")) {
                controls.push_back(stop.control);
            }
        }
        return controls;
    }();
    return cycle;
}

State State::Start(const QString& clipboard) {
    State state;
    for (const CaptionRow& row : Captions()) {
        state.captions.push_back(row.design);
    }
    state.focus = IndexIn(FocusCycle(), {"Text1"});
    state.clipboard = clipboard;
    return state;
}

namespace {

// The action done to the model; false where it cannot be done in this state.
bool Apply(State& state, Outcome& out, const Action& action) {
    const auto cycle = static_cast<int>(FocusCycle().size());
    switch (action.kind) {
    case Kind::Type:
        if (state.active == ActiveWindow::None) {
            return false;
        }
        for (const QString& character : Characters(action.text)) {
            if (!state.running) {
                break; // the keys after the end go nowhere
            }
            TypeCharacter(state, out, character);
        }
        return true;
    case Kind::Key:
        if (state.active == ActiveWindow::None) {
            return false;
        }
        if (action.key == Key::AltO) {
            if (state.active == ActiveWindow::Form2) {
                CloseAbout(state); // the access key of OK
            } else {
                // No access key of the main window: the platform's line edit takes it as the letter.
                TypeCharacter(state, out, QStringLiteral("o"));
            }
            return true;
        }
        EditingKey(state, out, action.key); // in the About window only Return does anything
        return true;
    case Kind::Paste:
        if (state.active == ActiveWindow::None) {
            return false;
        }
        state.clipboard = action.text;
        EditingKey(state, out, Key::Paste);
        return true;
    case Kind::Tab:
    case Kind::Backtab:
        if (state.active == ActiveWindow::Form1) {
            state.focus = (state.focus + (action.kind == Kind::Tab ? 1 : cycle - 1)) % cycle;
        } else if (state.active == ActiveWindow::None) {
            return false;
        }
        return true; // in the About window the focus stays on OK
    case Kind::ClickButton: {
        if (!state.form1Shown) {
            return false;
        }
        const int buttons = static_cast<int>(ConvertButtons().size() + EraseButtons().size());
        const int button = action.target % buttons;
        const Control control = button < static_cast<int>(ConvertButtons().size())
                                    ? ConvertButtons()[static_cast<std::size_t>(button)].button
                                    : EraseButtons()[static_cast<std::size_t>(button) - ConvertButtons().size()].button;
        state.active = ActiveWindow::Form1; // the click brings the window to the front
        state.focus = IndexIn(FocusCycle(), control);
        Click(state, out, button);
        return true;
    }
    case Kind::ClickField: {
        if (!state.form1Shown) {
            return false;
        }
        const QByteArray name = QStringLiteral("Text%1").arg(action.target % kFieldCount + 1).toLatin1();
        state.active = ActiveWindow::Form1;
        state.focus = IndexIn(FocusCycle(), {name.constData()}); // the click and End place the cursor
        return true;
    }
    case Kind::CloseForm1:
        if (!state.form1Shown) {
            return false;
        }
        // Nothing of the program's runs. A shown About window keeps the program going; a hidden one does not.
        state.form1Shown = false;
        if (state.about == AboutWindow::Shown) {
            state.active = ActiveWindow::Form2;
        } else {
            state.running = false;
        }
        return true;
    case Kind::Menu:
        if (!state.form1Shown) {
            return false;
        }
        out.message = ChooseMenu(state, out, action.menu);
        return true;
    case Kind::AboutOk:
    case Kind::CloseAbout:
        if (state.about != AboutWindow::Shown) {
            return false;
        }
        CloseAbout(state);
        return true;
    case Kind::MoveAbout:
        if (state.about != AboutWindow::Shown) {
            return false;
        }
        state.aboutMovedTo = QPoint(action.target, action.variant);
        return true;
    case Kind::Activate:
        if (action.window == ActiveWindow::Form1 ? !state.form1Shown : state.about != AboutWindow::Shown) {
            return false;
        }
        state.active = action.window;
        return true;
    }
    return false;
}

} // namespace

Outcome Step(State& state, const Action& action) {
    Outcome out;
    // Where the focus of Form1 leaves a field or comes to one (by Tab, a click, a menu, the window going
    // to the back or coming to the front), where the cursor and the selection go is the platform's.
    const int before = FocusNumber(state);
    out.applies = Apply(state, out, action);
    if (out.applies && state.running) {
        ByPlatform(out, before, Edit::Cursor);
        ByPlatform(out, FocusNumber(state), Edit::Cursor);
    }
    return out;
}

QStringList Characters(const QString& text) {
    QStringList characters;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        characters.push_back(text.mid(i, pair ? 2 : 1));
        i += pair ? 1 : 0;
    }
    return characters;
}

QPoint AboutCentred(QSize screen) {
    // The client area of Form2: it has no menu bar.
    return {layout::CentredEdge(screen.width(), layout::kForm2Client.width()),
            layout::CentredEdge(screen.height(), layout::kForm2Client.height())};
}

QString AboutTexts::Check(const QString& shown, AboutText language) {
    const bool english = language == AboutText::English;
    const QString& made = english ? kEnglishMade : kPortugueseMade;
    const QString thanks = (english ? kEnglishThanks : kPortugueseThanks) + QLatin1Char(' ');
    if (shown.contains(QLatin1Char('\n'))) {
        return QStringLiteral("has a line break");
    }
    const qsizetype madeAt = shown.indexOf(made);
    if (madeAt < 0) {
        return QStringLiteral("lacks \"%1\"").arg(made);
    }
    // English: the author's sentence, then the next one without a space; Portuguese: with one space.
    QString author = shown.left(madeAt);
    if (!english) {
        if (!author.endsWith(QLatin1Char(' '))) {
            return QStringLiteral("has no space after the first sentence");
        }
        author.chop(1);
    }
    if (author.size() < 2 || !author.endsWith(QLatin1Char('.')) || author.front().isSpace() ||
        author.at(author.size() - 2).isSpace()) {
        return QStringLiteral("has no first sentence ending in a full stop before the second");
    }
    const QString rest = shown.mid(madeAt + made.size());
    if (!rest.startsWith(QLatin1Char(' ') + thanks)) {
        return QStringLiteral("lacks \" %1\" after the second sentence").arg(thanks);
    }
    const QString address = rest.mid(1 + thanks.size());
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    const QString domain = address.mid(at + 1).toLower();
    const bool reserved = domain == QLatin1String("example.org") || domain == QLatin1String("example.com") ||
                          domain == QLatin1String("example.net") || domain.endsWith(QLatin1String(".example"));
    if (at <= 0 || address.contains(QLatin1Char(' ')) || !reserved) {
        return QStringLiteral("does not end with an e-mail address under a reserved example domain: \"%1\"")
            .arg(address);
    }
    std::optional<QString>& knownAuthor = author_[english ? 0 : 1];
    if (knownAuthor && *knownAuthor != author) {
        return QStringLiteral("has another first sentence than before: \"%1\", was \"%2\"").arg(author, *knownAuthor);
    }
    if (address_ && *address_ != address) {
        return QStringLiteral("has another address than before: \"%1\", was \"%2\"").arg(address, *address_);
    }
    knownAuthor = author;
    address_ = address;
    return {};
}

QString Action::Describe() const {
    const auto quoted = [](const QString& text) {
        QString shown;
        const QStringList characters = Characters(text);
        for (qsizetype i = 0; i < characters.size(); ++i) {
            if (characters.size() > 60 && i == 40) {
                shown += QStringLiteral("…");
                i = characters.size() - 10;
            }
            const QString& character = characters[i];
            const char32_t c =
                character.size() == 2 ? QChar::surrogateToUcs4(character[0], character[1]) : character[0].unicode();
            const QChar::Category category = QChar::category(c);
            if (c == U'"' || c == U'\\') {
                shown += QLatin1Char('\\') + character;
            } else if (category == QChar::Other_Control || category == QChar::Other_Format ||
                       category == QChar::Other_NotAssigned || category == QChar::Separator_Line ||
                       category == QChar::Separator_Paragraph || category == QChar::Mark_NonSpacing ||
                       (category == QChar::Separator_Space && c != U' ')) {
                shown += QStringLiteral("\\u{%1}").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'));
            } else {
                shown += character;
            }
        }
        QString result = QLatin1Char('"') + shown + QLatin1Char('"');
        if (characters.size() > 60) {
            result += QStringLiteral(" (%1 characters)").arg(characters.size());
        }
        return result;
    };
    static const char* const keys[] = {"Backspace", "Delete", "Home",   "End",    "Return", "Escape",
                                       "Ctrl+A",    "Ctrl+C", "Ctrl+X", "Ctrl+V", "Alt+O"};
    static const char* const menus[] = {"File > Erase all fields", "File > Languages > Português",
                                        "File > Languages > English", "File > Exit", "Help > About"};
    const auto buttonName = [](int target) {
        const int buttons = static_cast<int>(ConvertButtons().size() + EraseButtons().size());
        const int button = target % buttons;
        return button < static_cast<int>(ConvertButtons().size())
                   ? ConvertButtons()[static_cast<std::size_t>(button)].button.ObjectName()
                   : EraseButtons()[static_cast<std::size_t>(button) - ConvertButtons().size()].button.ObjectName();
    };
    switch (kind) {
    case Kind::Type:
        return QStringLiteral("type %1").arg(quoted(text));
    case Kind::Key:
        return QStringLiteral("key %1").arg(QLatin1String(keys[static_cast<int>(key)]));
    case Kind::Paste:
        return QStringLiteral("paste %1").arg(quoted(text));
    case Kind::Tab:
        return QStringLiteral("Tab");
    case Kind::Backtab:
        return QStringLiteral("Shift+Tab");
    case Kind::ClickButton:
        return QStringLiteral("click %1").arg(buttonName(target));
    case Kind::ClickField:
        return QStringLiteral("click into Text%1, End").arg(target % kFieldCount + 1);
    case Kind::CloseForm1:
        return QStringLiteral("close box of Form1");
    case Kind::Menu:
        return QStringLiteral("menu %1 (%2)")
            .arg(QString::fromUtf8(menus[static_cast<int>(menu)]),
                 byMouse ? QStringLiteral("mouse") : QStringLiteral("keyboard"));
    case Kind::AboutOk:
        return QStringLiteral("click OK of Form2");
    case Kind::CloseAbout:
        return QStringLiteral("close box of Form2");
    case Kind::MoveAbout:
        return QStringLiteral("move Form2 to (%1, %2)").arg(target).arg(variant);
    case Kind::Activate:
        return QStringLiteral("bring %1 to the front")
            .arg(window == ActiveWindow::Form1 ? QStringLiteral("Form1") : QStringLiteral("Form2"));
    }
    return {};
}

} // namespace model
