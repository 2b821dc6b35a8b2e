// SPDX-License-Identifier: MIT
#include "ui/toolkit/window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <vector>

#include "ui/toolkit/accessibility/accessible.h"
#include "ui/toolkit/colours/binder.h"
#include "ui/toolkit/colours/contrast.h"
#include "ui/toolkit/pictures/pictures.h"
#include "ui/toolkit/program.h"
#include "ui/toolkit/widgets.h"
#include "ui/toolkit/x11/x11.h"

namespace ulmero::toolkit {

using detail::Pixels;
using detail::ToQString;

namespace {

// A wrong kind is a fault of the window's tables: it stops the program.
template <class Kind> Kind* As(QWidget* control, ControlName name, const char* kind) {
    auto* result = dynamic_cast<Kind*>(control);
    if (result == nullptr) {
        qFatal("%s is not a %s", name.ObjectName().c_str(), kind);
    }
    return result;
}

// Dynamic properties pair what a control was made with and what it has now: the Add functions
// write both, SetUnit and SetHeard change only the current one, and the Design getters read the
// other. A property never set reads back as an invalid QVariant, which marks a control made
// without that feature.
constexpr char kDesignCaptionProperty[] = "ulmeroDesignCaption";
constexpr char kDesignNameProperty[] = "ulmeroDesignName";
constexpr char kAnnouncesProperty[] = "ulmeroAnnounces"; // on result fields
constexpr char kUnitProperty[] = "ulmeroUnit";
constexpr char kDesignUnitProperty[] = "ulmeroDesignUnit";
// Heard after each click, and as designed.
constexpr char kHeardProperty[] = "ulmeroHeard";
constexpr char kDesignHeardProperty[] = "ulmeroDesignHeard";

// An empty name leaves the property unset, and SetAccessibleName and DesignAccessibleName then
// stop the program for that control.
void NameAsDesigned(QWidget* control, std::string_view name) {
    if (!name.empty()) {
        control->setAccessibleName(ToQString(name));
        control->setProperty(kDesignNameProperty, control->accessibleName());
    }
}

} // namespace

// The key by which Control and GroupNamed find things: "Digit" alone stays "Digit", and as the
// array member with index 3 it becomes "Digit_3". Two controls with the same result could not be
// told apart.
std::string ControlName::ObjectName() const {
    std::string result(name_);
    if (IsArrayMember()) {
        result += '_';
        result += std::to_string(index_);
    }
    return result;
}

namespace {

// Named as a QMenu and as the QAction that opens it.
QMenu* Named(QMenu* menu, ControlName name) {
    menu->setObjectName(ToQString(name.Name()));
    menu->menuAction()->setObjectName(ToQString(name.Name()));
    // A menu is a window of its own and inherits no language.
    menu->setLocale(menu->parentWidget()->locale());
    detail::NameAsMenu(menu);
    return menu;
}

} // namespace

Menu Menu::AddMenu(ControlName name, std::string_view caption) {
    // The submenu belongs to the menu it is added to, which deletes it with itself.
    return Menu(Named(menu_->addMenu(ToQString(caption)), name));
}

void Menu::AddEntry(ControlName name, std::string_view caption, std::function<void()> click) {
    QAction* entry = menu_->addAction(ToQString(caption));
    entry->setObjectName(ToQString(name.Name()));
    // The entry is also the connection's context, so the connection ends with it. click is called
    // unchecked and must hold a function.
    QObject::connect(entry, &QAction::triggered, entry, [click = std::move(click)] { click(); });
}

Window::Window(const WindowDesign& design)
    : window_(std::make_unique<detail::TopLevel>()), frame_(nullptr), client_(new detail::ClientArea),
      clientWidth_(Pixels(design.clientWidth)), clientHeight_(Pixels(design.clientHeight)),
      background_(design.background) {
    window_->SetReadOnOpening(design.readOnOpening);
    // Has to come before any control is made for the controls to start out in the window's
    // language; SetLanguage later overrides it for a single control.
    window_->setLocale(detail::LocaleOf(design.language)); // every control inherits it
    window_->setObjectName(ToQString(design.name));
    window_->setWindowTitle(ToQString(design.caption));
    // A picture that does not load leaves the window with the default icon.
    if (const QPixmap icon = detail::LoadPicture(ToQString(design.icon)); !icon.isNull()) {
        window_->setWindowIcon(QIcon(icon));
    }
    // CustomizeWindowHint switches off the default decorations, so the title bar has just the
    // buttons named here and below.
    Qt::WindowFlags frame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    if (design.minimiseButton) {
        frame |= Qt::WindowMinimizeButtonHint;
    }
    if (design.maximiseButton) {
        frame |= Qt::WindowMaximizeButtonHint;
    }
    // Set while the window is still hidden: setWindowFlags hides a window that is already showing.
    window_->setWindowFlags(frame);
    frame_ = new x11::Frame(*window_); // asks now; answered while the controls are added
    colours_ = new detail::ColourBinder(window_.get());
    colours_->Bind(window_.get(), QPalette::Window, design.background);

    // Controls keep their places whatever the window's size.
    auto* layout = new QVBoxLayout(window_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // client_ was made without a parent; adding it to the window's layout makes the window its
    // owner.
    layout->addWidget(client_);
    client_->setFont(detail::ToQFont(design.font));
    KeepClientSize();
}

// The function given to OnClose may destroy this Window while TopLevel::closeEvent is still
// running, and that function resets closing_ on its way out. The widget is then released from the
// unique_ptr and deleted once control is back in the event loop; otherwise the unique_ptr deletes
// it at once, and its children with it.
Window::~Window() {
    if (window_->Closing()) {
        window_.release()->deleteLater(); // Qt is still closing it
    }
}

void Window::AddTextField(const TextFieldDesign& design, std::function<void()> enter) {
    auto* field = new detail::TextField(design.shown, client_);
    field->OnEnter(std::move(enter));
    // Qt cuts input at maxLength, by default 32767 characters, before a validator sees it. With
    // that limit out of the way, TextField's LengthLimit gets the whole text and can refuse it
    // whole.
    field->setMaxLength(std::numeric_limits<int>::max());
    // Text and background are bound as a pair, each naming the other as the colour it has to
    // contrast with. A change to one line needs the same change in the other.
    colours_->Bind(field, QPalette::Base, design.background, {{design.text, QPalette::Text, kTextContrast}});
    colours_->Bind(field, QPalette::Text, design.text, {{design.background, QPalette::Base, kTextContrast}});
    colours_->KeepReadableWithoutFocus(field, QPalette::Text, QPalette::Base);
    NameAsDesigned(field, design.accessibleName);
    // The unit is stored even when empty: an empty string is still a valid property, so SetUnit
    // and DesignUnit work on a result field designed without a unit.
    if (design.result) {
        field->setProperty(kAnnouncesProperty, true);
        field->setProperty(kUnitProperty, ToQString(design.unit));
        field->setProperty(kDesignUnitProperty, ToQString(design.unit));
        // One announcer serves the whole window, made with the first control that needs it.
        // SetText and the click handler use it without a null check because the properties they
        // test first are set only next to this step.
        if (announcer_ == nullptr) {
            announcer_ = new detail::Announcer(client_);
        }
    }
    Place(field, design.name, Pixels(design.rect), true);
}

void Window::AddButton(const ButtonDesign& design, std::function<void()> click) {
    auto* button = new detail::WrappingButton(ToQString(design.caption), client_);
    button->setProperty(kDesignCaptionProperty, button->text());
    colours_->Bind(button, QPalette::Button, design.face, {{design.text, QPalette::ButtonText, kTextContrast}});
    colours_->Bind(button, QPalette::ButtonText, design.text, {{design.face, QPalette::Button, kTextContrast}});
    colours_->KeepReadableWithoutFocus(button, QPalette::ButtonText, QPalette::Button);
    // A button designed with nothing to be heard gets neither property; SetHeard and DesignHeard
    // stop the program for it.
    if (!design.heard.empty()) {
        button->setProperty(kHeardProperty, ToQString(design.heard));
        button->setProperty(kDesignHeardProperty, ToQString(design.heard));
        if (announcer_ == nullptr) {
            announcer_ = new detail::Announcer(client_);
        }
    }
    // The text is read after click() returns, so a handler that calls SetHeard changes what this
    // very click announces, and an empty text keeps it silent. Both the button and this Window
    // must still exist when click() returns.
    QObject::connect(button, &QPushButton::clicked, button, [this, button, click = std::move(click)] {
        click();
        if (const QString heard = button->property(kHeardProperty).toString(); !heard.isEmpty()) {
            announcer_->Announce(button, heard);
        }
    });
    NameAsDesigned(button, design.accessibleName);
    Place(button, design.name, Pixels(design.rect), true);
}

void Window::AddLabel(const LabelDesign& design) {
    auto* label = new detail::LabelWidget(ToQString(design.caption), client_);
    label->setProperty(kDesignCaptionProperty, label->text());
    // By default QLabel guesses whether a text is rich text; a caption with angle brackets has to
    // show as written.
    label->setTextFormat(Qt::PlainText);
    label->setFont(detail::ToQFont(design.font));
    label->setAlignment((design.alignment == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    label->setWordWrap(design.wordWrap);
    // The filled background covers what the client area drew beneath, which is why LabelWidget
    // paints again the straight lines stacked above it.
    label->setAutoFillBackground(true);
    colours_->Bind(label, QPalette::WindowText, design.text, {{design.background, QPalette::Window, kTextContrast}});
    colours_->Bind(label, QPalette::Window, design.background, {{design.text, QPalette::WindowText, kTextContrast}});
    colours_->KeepReadableWithoutFocus(label, QPalette::WindowText, QPalette::Window);
    Place(label, design.name, Pixels(design.rect), false);
}

void Window::AddLine(const LineDesign& design) {
    const QPoint from(Pixels(design.x1), Pixels(design.y1));
    const QPoint to(Pixels(design.x2), Pixels(design.y2));
    // A QRect made from two points includes both, so a horizontal line still gets a widget 1 pixel
    // high. From (10,40) to (30,20) the bounds start at (10,20) and measure 21 by 21, and the ends
    // within the widget are (0,20) and (20,0).
    const QRect bounds(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                       QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())));
    auto* line = new detail::LineWidget(from - bounds.topLeft(), to - bounds.topLeft(), client_);
    colours_->Bind(line, QPalette::WindowText, design.colour, {{background_, QPalette::Window, kLineContrast}});
    // Place sets the position that LineWidget's First and Last add to the ends, giving them back
    // in the client area's coordinates.
    Place(line, design.name, bounds, false);
}

void Window::AddPicture(const PictureDesign& design) {
    auto* picture = new detail::PictureBox(client_);
    // Without a loaded picture the box stays empty but keeps its place and focus; its ring then
    // follows the widget's own size.
    picture->setPixmap(detail::LoadPicture(ToQString(design.picture)));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setAutoFillBackground(true);
    colours_->Bind(picture, QPalette::Window, design.background);
    NameAsDesigned(picture, design.accessibleName);
    Place(picture, design.name, Pixels(design.rect), true);
}

Menu Window::AddMenu(ControlName name, std::string_view caption) {
    // The bar is made with the first menu, so a window without menus loses no height to it.
    if (menuBar_ == nullptr) {
        menuBar_ = new QMenuBar(window_.get());
        window_->layout()->setMenuBar(menuBar_);
        // Styles draw menu captions in either text colour.
        colours_->KeepReadableWithoutFocus(menuBar_, QPalette::ButtonText, QPalette::Window);
        colours_->KeepReadableWithoutFocus(menuBar_, QPalette::WindowText, QPalette::Window);
    }
    QMenu* menu = Named(menuBar_->addMenu(ToQString(caption)), name);
    // Each menu may change the bar's height, so the window is sized anew each time.
    KeepClientSize();
    return Menu(menu);
}

// The members must have been added before, as Control stops the program for an unknown name. The
// order of the AddGroup calls is the order in which F6 visits the groups.
void Window::AddGroup(ControlName name, std::string_view accessibleName, std::span<const ControlName> members) {
    QList<QWidget*> controls;
    for (const ControlName& member : members) {
        QWidget* control = Control(member);
        if (detail::Group::Of(control) != nullptr) {
            qFatal("%s is in two groups", member.ObjectName().c_str());
        }
        if (dynamic_cast<QLineEdit*>(control) == nullptr && dynamic_cast<detail::WrappingButton*>(control) == nullptr) {
            qFatal("%s is no text field or button", member.ObjectName().c_str()); // only they tell their group
        }
        controls.append(control);
    }
    auto* group = new detail::Group(client_, controls);
    group->setObjectName(ToQString(name.ObjectName()));
    group->SetName(ToQString(accessibleName));
    group->setProperty(kDesignNameProperty, group->Name());
    // The shortcuts are made once, with the first group: two with the same key in one window would
    // be ambiguous, and Qt would activate neither. It also means FocusGroup never runs with
    // groups_ empty.
    if (groups_.empty()) {
        // Window-wide, whichever control has the focus.
        auto* next = new QShortcut(QKeySequence(Qt::Key_F6), window_.get());
        QObject::connect(next, &QShortcut::activated, next, [this] { FocusGroup(1); });
        auto* previous = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), window_.get());
        QObject::connect(previous, &QShortcut::activated, previous, [this] { FocusGroup(-1); });
    }
    groups_.push_back(group);
}

void Window::FocusGroup(int step) {
    const auto count = static_cast<int>(groups_.size());
    const auto found = std::ranges::find(groups_, detail::Group::Of(QApplication::focusWidget()));
    // With the focus in none of these groups, F6 starts at the first and Shift+F6 at the last.
    int index = step > 0 ? 0 : count - 1;
    if (found != groups_.end()) {
        // Adding count keeps the remainder from going negative. With three groups, stepping back
        // from index 0 gives (0 - 1 + 3) % 3 = 2, and forward from 2 gives (2 + 1 + 3) % 3 = 0.
        index = (static_cast<int>(found - groups_.begin()) + step + count) % count;
    }
    // The first enabled member that Tab can reach gets the focus; if there is none, the focus
    // stays where it is.
    for (const QPointer<QWidget>& member : groups_[index]->Members()) {
        if (member != nullptr && (member->focusPolicy() & Qt::TabFocus) != 0 && member->isEnabled()) {
            member->setFocus(Qt::ShortcutFocusReason); // a field's text selected, as by Tab
            return;
        }
    }
}

void Window::SetBuddy(ControlName label, ControlName field) {
    // The name too: screen readers hear each new caption.
    auto* text = As<QLabel>(Control(label), label, "label");
    auto* named = As<QLineEdit>(Control(field), field, "text field");
    text->setBuddy(named);
    // Only the current name is set, not the designed one: a field named by its label alone is
    // renamed through SetCaption on the label, and SetAccessibleName refuses it.
    named->setAccessibleName(text->text());
}

void Window::SetAccessibleName(ControlName control, std::string_view name) {
    // Groups are tried first because GroupNamed answers null for a name it does not know, while
    // Control stops the program.
    if (detail::Group* group = GroupNamed(control)) {
        group->SetName(ToQString(name));
        return;
    }
    QWidget* widget = Control(control);
    if (!widget->property(kDesignNameProperty).isValid()) {
        qFatal("%s has no name of its own", control.ObjectName().c_str());
    }
    widget->setAccessibleName(ToQString(name));
}

std::string Window::DesignAccessibleName(ControlName control) const {
    detail::Group* group = GroupNamed(control);
    // The cast gives both branches a common type. Control is called only when no group has the
    // name.
    const QVariant name =
        (group != nullptr ? static_cast<QObject*>(group) : Control(control))->property(kDesignNameProperty);
    if (!name.isValid()) {
        qFatal("%s has no name of its own", control.ObjectName().c_str());
    }
    return name.toString().toStdString();
}

namespace {

// The value a control was made with; a fault in the form that names a control made without one.
QVariant MadeWith(const QWidget* widget, const char* property, ControlName control, const char* without) {
    // Tests for a property that was never set, not for an empty one: a control made with an empty
    // text passes.
    const QVariant value = widget->property(property);
    if (!value.isValid()) {
        qFatal("%s %s", control.ObjectName().c_str(), without);
    }
    return value;
}

} // namespace

void Window::SetUnit(ControlName field, std::string_view unit) {
    QWidget* widget = Control(field);
    MadeWith(widget, kAnnouncesProperty, field, "shows no results");
    // Nothing is announced here; the new unit is heard with the next SetText.
    widget->setProperty(kUnitProperty, ToQString(unit));
}

std::string Window::DesignUnit(ControlName field) const {
    return MadeWith(Control(field), kDesignUnitProperty, field, "shows no results").toString().toStdString();
}

void Window::SetTabIndexes(std::span<const TabStop> stops) {
    std::vector<TabStop> ordered(stops.begin(), stops.end());
    // A stable sort: stops with equal indexes keep the order in which they were given.
    std::ranges::stable_sort(ordered, {}, &TabStop::tabIndex);
    QWidget* first = nullptr;
    QWidget* previous = nullptr;
    for (const TabStop& stop : ordered) {
        QWidget* control = Control(stop.control);
        // Labels and lines may be listed but take no focus. They are passed over without breaking
        // the chain: button 0, label 1, field 2 links the button straight to the field.
        if ((control->focusPolicy() & Qt::TabFocus) == 0) {
            continue;
        }
        if (previous == nullptr) {
            first = control;
        } else {
            // Each call puts one control right after the previous, so the pairs have to be linked
            // from first to last.
            QWidget::setTabOrder(previous, control);
        }
        previous = control;
    }
    if (first != nullptr) {
        first->setFocus();
    }
}

void Window::SetHeard(ControlName button, std::string_view heard) {
    QWidget* widget = Control(button);
    // The check also ensures that the announcer exists, since AddButton makes it together with
    // this property.
    MadeWith(widget, kDesignHeardProperty, button, "is heard of after no click");
    widget->setProperty(kHeardProperty, ToQString(heard));
}

std::string Window::DesignHeard(ControlName button) const {
    return MadeWith(Control(button), kDesignHeardProperty, button, "is heard of after no click")
        .toString()
        .toStdString();
}

std::string Window::Text(ControlName field) const {
    return As<QLineEdit>(Control(field), field, "text field")->text().toStdString();
}

void Window::SetText(ControlName field, std::string_view text) {
    auto* edit = As<QLineEdit>(Control(field), field, "text field");
    edit->setText(ToQString(text));
    // Shows the head, not the tail (".750063500127").
    edit->setCursorPosition(0);
    if (edit->property(kAnnouncesProperty).isValid()) {
        // The sign's blank is nothing to a listener, and an empty braille cell.
        QString heard = edit->text();
        // Only the spoken copy loses its leading blanks; the field keeps them. " 12.5" with the
        // unit "kg" is heard as "12.5 kg", while a text of blanks alone becomes empty, gets no
        // unit and is not announced.
        qsizetype blanks = 0;
        while (blanks < heard.size() && heard[blanks] == QLatin1Char(' ')) {
            ++blanks;
        }
        heard.remove(0, blanks);
        if (const QString unit = edit->property(kUnitProperty).toString(); !heard.isEmpty() && !unit.isEmpty()) {
            heard += QLatin1Char(' ') + unit;
        }
        if (!heard.isEmpty()) {
            announcer_->Announce(edit, heard);
        }
    }
}

std::string Window::Caption(ControlName control) const {
    QWidget* widget = Control(control);
    if (auto* label = dynamic_cast<QLabel*>(widget)) {
        return label->text().toStdString();
    }
    return As<QAbstractButton>(widget, control, "button or label")->text().toStdString();
}

// Labels and buttons have this property even when their caption was empty; for other controls the
// program stops.
std::string Window::DesignCaption(ControlName control) const {
    const QVariant caption = Control(control)->property(kDesignCaptionProperty);
    if (!caption.isValid()) {
        qFatal("%s has no caption", control.ObjectName().c_str());
    }
    return caption.toString().toStdString();
}

void Window::SetCaption(ControlName control, std::string_view caption) {
    QWidget* widget = Control(control);
    if (auto* label = dynamic_cast<QLabel*>(widget)) {
        label->setText(ToQString(caption));
        detail::TellRenamed(label);
        // A field tied to the label by SetBuddy takes its name from the caption, so it has to be
        // renamed along with it.
        if (QWidget* field = label->buddy()) {
            field->setAccessibleName(label->text());
            detail::RenewLabelledField(field);
        }
    } else {
        As<detail::WrappingButton>(widget, control, "button or label")->setText(ToQString(caption));
    }
}

void Window::SetLanguage(ControlName control, std::string_view language) {
    if (detail::Group* group = GroupNamed(control)) {
        group->SetLocale(detail::LocaleOf(language));
        detail::RenewGroupForLanguage(group);
        return;
    }
    QWidget* widget = Control(control);
    widget->setLocale(detail::LocaleOf(language));
    detail::RenewForLanguage(widget);
    // The label's text is also its field's name, so the field must be in the same language to be
    // read out properly.
    if (auto* label = dynamic_cast<QLabel*>(widget); label != nullptr && label->buddy() != nullptr) {
        label->buddy()->setLocale(widget->locale());
        detail::RenewForLanguage(label->buddy());
    }
}

// Before the first showing Qt knows no frame: the predicted one is added.
double Window::Left() const {
    // The predicted margin moves the edge outwards: at x = 100 with 4 pixels predicted on the
    // left, the window starts at pixel 96. Width adds both sides, so 400 becomes 408.
    return (window_->frameGeometry().x() - frame_->Predicted().left()) * double{kTwipsPerPixel};
}
double Window::Top() const {
    return (window_->frameGeometry().y() - frame_->Predicted().top()) * double{kTwipsPerPixel};
}
double Window::Width() const {
    const QMarginsF frame = frame_->Predicted();
    return (window_->frameGeometry().width() + frame.left() + frame.right()) * double{kTwipsPerPixel};
}
double Window::Height() const {
    const QMarginsF frame = frame_->Predicted();
    return (window_->frameGeometry().height() + frame.top() + frame.bottom()) * double{kTwipsPerPixel};
}

void Window::SetLeft(float twips) {
    // The reverse of Left: for pixel 96 with 4 predicted, the window moves to 100, and Left reads
    // 96 again. Positions are rounded to whole pixels, so a value may read back slightly changed.
    // The other coordinate stays as it is.
    window_->move(Pixels(twips + frame_->Predicted().left() * kTwipsPerPixel), window_->pos().y());
}
void Window::SetTop(float twips) {
    window_->move(window_->pos().x(), Pixels(twips + frame_->Predicted().top() * kTwipsPerPixel));
}

void Window::CentreOnScreen() {
    // The sizes are worked out inside the function, so they are those at the time Frame runs it,
    // not those at the time of this call.
    frame_->Place([this] {
        SetLeft(static_cast<float>(ScreenWidth() / 2 - Width() / 2));
        SetTop(static_cast<float>(ScreenHeight() / 2 - Height() / 2));
    });
}

void Window::Show() {
    // Captures the widget rather than this Window, as Frame decides when to run it. Raising and
    // activating also bring forward a window that was already showing.
    frame_->Show([window = window_.get()] {
        window->show();
        window->raise();
        window->activateWindow();
    });
}

void Window::ShowMaximised() {
    frame_->Show([window = window_.get()] { window->showMaximized(); });
}

bool Window::IsShown() const {
    // Show only hands the request to Frame, so a window whose showing is still pending counts as
    // shown.
    return window_->isVisible() || frame_->ShowPending();
}

void Window::Close() {
    // Runs the OnClose function before it returns, and that may destroy this Window, so no member
    // may be touched after this call.
    window_->close();
}

void Window::OnClose(std::function<void()> closed) {
    // Holds one function: a later call replaces the earlier one.
    window_->OnClose(std::move(closed));
}

QWidget* Window::Widget() const {
    return window_.get();
}

QWidget* Window::Control(ControlName name) const {
    // Searches only what lies directly in the client area, so menus are not found here. Callers
    // need no null check, as a missing name ends the program.
    auto* control = client_->findChild<QWidget*>(ToQString(name.ObjectName()), Qt::FindDirectChildrenOnly);
    if (control == nullptr) {
        qFatal("%s has no control %s", qPrintable(window_->objectName()), name.ObjectName().c_str());
    }
    return control;
}

detail::Group* Window::GroupNamed(ControlName name) const {
    const QString objectName = ToQString(name.ObjectName());
    const auto found = std::ranges::find(groups_, objectName, &QObject::objectName);
    return found != groups_.end() ? *found : nullptr;
}

void Window::Place(QWidget* control, ControlName name, const QRect& pixels, bool aboveGraphics) {
    control->setObjectName(ToQString(name.ObjectName()));
    control->setGeometry(pixels);
    // Two layers in order of adding: labels and lines, then the rest.
    if (aboveGraphics) {
        // Remembers the first control of the upper layer; Qt stacks new children on top, so later
        // ones of that layer need no move.
        lowestControl_ = lowestControl_ != nullptr ? lowestControl_ : control;
    } else if (lowestControl_ != nullptr) {
        // Goes directly beneath that control, and so above the labels and lines already there.
        // Adding button A, label L, line M and field F gives, from the bottom, L, M, A, F.
        // LabelWidget relies on this order to find the lines above it.
        control->stackUnder(lowestControl_);
    }
}

void Window::KeepClientSize() {
    int menuBarHeight = 0;
    if (menuBar_ != nullptr) {
        menuBarHeight = menuBar_->heightForWidth(clientWidth_);
        // A negative height means that the bar's height does not depend on its width; its size
        // hint is used instead.
        if (menuBarHeight < 0) {
            menuBarHeight = menuBar_->sizeHint().height();
        }
    }
    // The bar's height is added to the client area's rather than taken from it: a 400 by 300
    // client area with a 22 pixel bar makes a 400 by 322 window.
    window_->resize(clientWidth_, clientHeight_ + menuBarHeight);
}

} // namespace ulmero::toolkit
