// SPDX-License-Identifier: MIT
#include "ui/toolkit/accessibility/accessible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <utility>

#include "ui/toolkit/widgets.h"

namespace ulmero::toolkit::detail {

namespace {

// From Qt 6.10 it also tells the widget's locale, for Orca 51's voice per language.
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
using WidgetInterface = QAccessibleWidgetV2;
#else
using WidgetInterface = QAccessibleWidget;
#endif

// cursorRect is protected in QLineEdit. Naming it through a derived class is allowed, and the
// resulting member pointer has QLineEdit's own type, so it can be applied to a plain QLineEdit
// without casting the object.
struct CursorOf : QLineEdit {
    static QRect Rect(const QLineEdit& edit) { return (edit.*(&CursorOf::cursorRect))(); }
};

// Its group, if any, else its widget's parent.
QAccessibleInterface* InGroup(QWidget* control, QAccessibleInterface* otherwise) {
    // ToolkitAccessible builds the group's interface the first time it is asked for; after that Qt
    // answers from its cache, so the members of one group get the same parent pointer.
    if (Group* group = Group::Of(control)) {
        return QAccessible::queryAccessibleInterface(group);
    }
    return otherwise;
}

// Qt's account but for the attributes: Qt's empty run per offset makes Orca say "12." for "12.5"
// (docs/testing.md, "Every digit").
class LineEditInterface final : public WidgetInterface,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface {
  public:
    explicit LineEditInterface(QLineEdit* edit) : WidgetInterface(edit, QAccessible::EditableText) {}

    QAccessibleInterface* parent() const override { return InGroup(widget(), WidgetInterface::parent()); }

    QString text(QAccessible::Text kind) const override {
        // An empty field, or one whose echo mode hides the text, falls through to the base class,
        // so hidden text is not told as the value.
        if (kind == QAccessible::Value && Shows() && !Edit()->text().isEmpty()) {
            return Edit()->text();
        }
        return QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind == QAccessible::Value) {
            Edit()->setText(text);
        } else {
            QAccessibleWidget::setText(kind, text);
        }
    }
    // The flags are worked out anew at each call, so a change of read-only or echo mode shows at
    // the next query. Any echo mode other than Normal counts as a password field here.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Edit()->isReadOnly();
        state.editable = !Edit()->isReadOnly();
        state.passwordEdit = !Shows();
        state.selectableText = true;
        return state;
    }
    // The result is a void pointer, so each cast must pick the right base first: with several
    // bases the subobjects lie at different addresses, and returning plain "this" would hand the
    // caller the wrong one. Other types go on to the base class.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return WidgetInterface::interface_cast(type);
    }

    // The range is half open, and mid() wants a length: for "12.5", text(1, 3) becomes mid(1, 2)
    // and gives "2.". Reversed offsets and hidden text give an empty string.
    QString text(int startOffset, int endOffset) const override {
        if (startOffset > endOffset || !Shows()) {
            return {};
        }
        return Edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        // With the text hidden, both offsets are set to -1 to say there is no such run. The two
        // methods below keep the same rule; otherwise all three leave the search for boundaries to
        // Qt, which reads the field through text() and characterCount().
        if (!Shows()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return QAccessibleTextInterface::textBeforeOffset(AtCursor(offset), boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        if (!Shows()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return QAccessibleTextInterface::textAfterOffset(AtCursor(offset), boundary, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        if (!Shows()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return QAccessibleTextInterface::textAtOffset(AtCursor(offset), boundary, startOffset, endOffset);
    }
    // One run over the whole text; no "language" attribute, whose voice Orca 51 would keep afterwards.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        const int length = characterCount();
        // An offset equal to the length is accepted, as the cursor may stand after the last
        // character. For "12.5", offsets 0 to 4 give the run 0 to 4, while 5 gives -1 and -1.
        if (offset < 0 || offset > length) {
            *startOffset = *endOffset = -1;
        } else {
            *startOffset = 0;
            *endOffset = length;
        }
        return {};
    }

    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    // A line edit has at most one selection, so index 0 is the one that can exist. For another
    // index, or with nothing selected, both offsets stay 0.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && Edit()->hasSelectedText()) {
            *startOffset = Edit()->selectionStart();
            *endOffset = Edit()->selectionEnd();
        }
    }
    // With room for one selection, adding means replacing whatever was selected before.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) {
            Edit()->deselect();
        }
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0) {
            // QLineEdit takes a start and a length, the interface a start and an end: offsets 1
            // and 3 select two characters from position 1.
            Edit()->setSelection(startOffset, endOffset - startOffset);
        }
    }

    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    // The real cursor is moved, since the field shows the part of its text where the cursor is. It
    // ends at startIndex, and a selection is lost on the way.
    void scrollToSubstring(int startIndex, int endIndex) override {
        Edit()->setCursorPosition(endIndex);
        Edit()->setCursorPosition(startIndex);
    }

    QRect characterRect(int offset) const override {
        // The text as displayed is measured, not the text as stored, because under another echo
        // mode the characters on screen have other widths.
        const QString shown = Edit()->displayText();
        if (offset < 0 || offset >= shown.size()) {
            return {};
        }
        const QFontMetrics metrics(Edit()->font());
        const QRect cursor = CursorOf::Rect(*Edit());
        // Measured from the cursor, whose place already takes in alignment and scrolling. If
        // digits are 8 pixels wide and the point 4, "12.5" with the cursor at 4 puts the character
        // at offset 1 at 8 - 28 = 20 pixels left of the cursor.
        const int x = cursor.center().x() + metrics.horizontalAdvance(shown.left(offset)) -
                      metrics.horizontalAdvance(shown.left(Edit()->cursorPosition()));
        const QRect character(x, cursor.top(), metrics.horizontalAdvance(shown.mid(offset, 1)), cursor.height());
        // Assistive tools work in screen coordinates, so the corner is mapped; the size stays as
        // it is.
        return {Edit()->mapToGlobal(character.topLeft()), character.size()};
    }
    // The point comes in screen coordinates. The answer is a cursor position, so it can equal the
    // text's length, for which characterRect gives an empty rectangle.
    int offsetAtPoint(const QPoint& point) const override {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }

    void deleteText(int startOffset, int endOffset) override {
        // The edit is made on a copy and the whole text set again: deleteText(1, 3) turns "12.5"
        // into "15". As with any setText, the cursor goes to the end, the undo history is cleared,
        // and textChanged is emitted but not textEdited. insertText and replaceText work the same
        // way.
        Edit()->setText(Edit()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override { Edit()->setText(Edit()->text().insert(offset, text)); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        Edit()->setText(Edit()->text().replace(startOffset, endOffset - startOffset, text));
    }

  private:
    // The cast holds because the constructor takes nothing but a QLineEdit.
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
    bool Shows() const { return Edit()->echoMode() == QLineEdit::Normal; }
    // -2 stands for the cursor's offset.
    int AtCursor(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

// "&&" stands for "&".
QString WithoutAccessKey(const QString& caption) {
    // Each "&" is skipped and the character after it copied as it is, so "&File" gives "File" and
    // "A && B" gives "A & B". An "&" at the very end has nothing to mark and is dropped.
    QString result;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 == caption.size()) {
                break;
            }
            ++i;
        }
        result += caption[i];
    }
    return result;
}

// Qt's push button, but in its group.
class ButtonInterface final : public WidgetInterface {
  public:
    explicit ButtonInterface(QPushButton* button) : WidgetInterface(button, QAccessible::Button) {}

    QAccessibleInterface* parent() const override { return InGroup(widget(), WidgetInterface::parent()); }
    QString text(QAccessible::Text kind) const override {
        // A name set on the widget wins. Without one the caption serves, stripped of its access
        // key mark so that the "&" is not part of the name.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return WithoutAccessKey(Button()->text());
        }
        return WidgetInterface::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = WidgetInterface::state();
        state.pressed = Button()->isDown();
        state.defaultButton = Button()->isDefault();
        return state;
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + WidgetInterface::actionNames(); }
    void doAction(const QString& actionName) override {
        // A disabled button refuses every action, the base class's included.
        if (!widget()->isEnabled()) {
            return;
        }
        if (actionName == pressAction()) {
            // animateClick shows the button down and emits clicked a moment later from a timer. So
            // doAction returns before the click is handled, and a handler that opens a modal
            // dialog does not keep the assistive tool's call waiting.
            Button()->animateClick();
        } else {
            WidgetInterface::doAction(actionName);
        }
    }
    QStringList keyBindingsForAction(const QString& /*actionName*/) const override { return {}; }

  private:
    QPushButton* Button() const { return static_cast<QPushButton*>(widget()); }
};

// A Group is a QObject and not a widget, so there is no widget interface to build on: place,
// visibility and window are worked out from its area and its members. Apart from isValid and
// object, the methods that need the group use it unchecked, so they may be called only while
// isValid() is true.
class GroupInterface final : public QAccessibleInterface
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
    ,
                             public QAccessibleAttributesInterface
#endif
{
  public:
    explicit GroupInterface(Group* group) : group_(group) {}

    bool isValid() const override {
        return group_ != nullptr;
    }
    QObject* object() const override {
        return group_;
    }
    QWindow* window() const override {
        return group_->Area()->window()->windowHandle();
    }

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(group_->Area());
    }
    // A member that has been destroyed keeps its slot, as the list holds guarded pointers. The
    // indices of the others therefore stay the same, and child() gives null for the empty slot.
    int childCount() const override {
        return static_cast<int>(group_->Members().size());
    }
    QAccessibleInterface* child(int index) const override {
        const auto& members = group_->Members();
        return index >= 0 && index < members.size() ? QAccessible::queryAccessibleInterface(members[index].data())
                                                    : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto& members = group_->Members();
        for (qsizetype i = 0; i < members.size(); ++i) {
            // Without the null check, a destroyed member would match an interface whose own object
            // is gone, as both pointers would be null.
            if (members[i] != nullptr && members[i].data() == child->object()) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* member = child(i);
            // Hidden members still have a rectangle, so they are passed over; otherwise one could
            // cover the visible control at the same point.
            if (member != nullptr && !member->state().invisible && member->rect().contains(x, y)) {
                return member;
            }
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        for (const QPointer<QWidget>& member : group_->Members()) {
            if (member != nullptr && member->hasFocus()) {
                return QAccessible::queryAccessibleInterface(member.data());
            }
        }
        return nullptr;
    }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? group_->Name() : QString();
    }
    void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}
    QAccessible::Role role() const override {
        return QAccessible::Grouping;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !group_->Area()->isVisible();
        return state;
    }
    // Around its controls.
    QRect rect() const override {
        // Starts from a null rectangle, which a union ignores. Members of 50 by 20 at (10, 10) and
        // 80 by 20 at (10, 40) give 80 by 50 at (10, 10). Hidden members count too.
        QRect around;
        for (const QPointer<QWidget>& member : group_->Members()) {
            if (member != nullptr) {
                around |= QRect(member->mapToGlobal(QPoint(0, 0)), member->size());
            }
        }
        return around;
    }

    void* interface_cast([[maybe_unused]] QAccessible::InterfaceType type) override {
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
        if (type == QAccessible::AttributesInterface) {
            return static_cast<QAccessibleAttributesInterface*>(this);
        }
#endif
        return nullptr;
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
    QList<QAccessible::Attribute> attributeKeys() const override {
        return {QAccessible::Attribute::Locale};
    }
    QVariant attributeValue(QAccessible::Attribute key) const override {
        // Here the group tells its own locale, taken from its area at construction, as it has no
        // widget to be asked for one.
        return key == QAccessible::Attribute::Locale ? QVariant::fromValue(group_->Locale()) : QVariant();
    }
#endif

  private:
    QPointer<Group> group_;
};

// A group stands among the controls where its first member would.
class ClientInterface final : public WidgetInterface {
  public:
    explicit ClientInterface(ClientArea* area) : WidgetInterface(area, QAccessible::Client) {}

    // The count, the child at an index and the index of a child are each worked out from a fresh
    // Children() list, so their numbering agrees as long as the controls do not change between
    // calls.
    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAccessibleInterface*> children = Children();
        return index >= 0 && index < children.size() ? children[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Compared by address, which works because Qt keeps one interface per object. The
        // const_cast serves the list's element type; nothing is changed through it. A control
        // inside a group is not in this list and gives -1.
        return static_cast<int>(Children().indexOf(const_cast<QAccessibleInterface*>(child)));
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Qt finds the control under the point, and InGroup swaps it for its group. The caller
        // then asks the group's own childAt, so the way down matches the tree told by child() and
        // parent().
        QAccessibleInterface* found = WidgetInterface::childAt(x, y);
        return found != nullptr ? InGroup(qobject_cast<QWidget*>(found->object()), found) : nullptr;
    }

  private:
    QList<QAccessibleInterface*> Children() const {
        QList<QAccessibleInterface*> children;
        for (int i = 0; i < WidgetInterface::childCount(); ++i) {
            QAccessibleInterface* child = WidgetInterface::child(i);
            if (child == nullptr) {
                continue;
            }
            child = InGroup(qobject_cast<QWidget*>(child->object()), child);
            // This check folds a group into one child. With controls A, B, C and D, where B and C
            // belong to G, the list becomes A, G, D: C also leads to G, which is already there.
            if (!children.contains(child)) {
                children.append(child);
            }
        }
        return children;
    }
};

// A dynamic property on the menu's action carries the name from NameAsMenu to
// EntryInterface::text.
constexpr char kEntryNameProperty[] = "ulmeroAccessibleName";

// An action can be associated with other objects too, so the first menu or menu bar is taken. Null
// means that it stands in neither, and then it gets no EntryInterface.
QWidget* ShownIn(QAction* entry) {
    for (QObject* place : entry->associatedObjects()) {
        if (qobject_cast<QMenu*>(place) != nullptr || qobject_cast<QMenuBar*>(place) != nullptr) {
            return static_cast<QWidget*>(place);
        }
    }
    return nullptr;
}

// Qt's own is private; written whole but for the name NameAsMenu gives.
class EntryInterface final : public QAccessibleInterface,
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
                             public QAccessibleAttributesInterface,
#endif
                             public QAccessibleActionInterface {
  public:
    explicit EntryInterface(QAction* entry) : entry_(entry) {}

    bool isValid() const override {
        // Taking the action out of its menu ends the validity just as deleting it does, because
        // parent, place and locale all come from the widget it is shown in.
        return entry_ != nullptr && ShownIn(entry_) != nullptr;
    }
    QObject* object() const override {
        return entry_;
    }
    QWindow* window() const override {
        QWidget* shownIn = ShownIn(entry_);
        return shownIn != nullptr ? shownIn->window()->windowHandle() : nullptr;
    }

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(ShownIn(entry_));
    }
    int childCount() const override {
        // The one possible child is the menu that the entry opens.
        return entry_->menu() != nullptr ? 1 : 0;
    }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && entry_->menu() != nullptr ? QAccessible::queryAccessibleInterface(entry_->menu())
                                                       : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return entry_->menu() != nullptr && child->object() == entry_->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* menu = child(0);
        // A closed menu still has a rectangle, so it must be visible to be found at the point.
        return menu != nullptr && entry_->menu()->isVisible() && menu->rect().contains(x, y) ? menu : nullptr;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            // isValid() tells an unset property from one set to an empty string: a name that was
            // set is used even if empty, and the caption serves only when none was set.
            const QVariant name = entry_->property(kEntryNameProperty);
            return name.isValid() ? name.toString() : WithoutAccessKey(entry_->text());
        }
        if (kind == QAccessible::Accelerator) {
            return entry_->shortcut().toString(QKeySequence::NativeText);
        }
        return {};
    }
    void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}

    QAccessible::Role role() const override {
        if (entry_->isSeparator()) {
            return QAccessible::Separator;
        }
        return QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        QWidget* shownIn = ShownIn(entry_);
        state.invisible = shownIn == nullptr || !shownIn->isVisible() || !entry_->isVisible();
        // Entries are not widgets and cannot have the keyboard focus; the active action of the
        // menu or bar stands in for it.
        if (auto* menu = qobject_cast<QMenu*>(shownIn)) {
            state.focused = menu->activeAction() == entry_;
        } else if (auto* bar = qobject_cast<QMenuBar*>(shownIn)) {
            state.focused = bar->activeAction() == entry_;
        }
        state.disabled = entry_->isSeparator() || !entry_->isEnabled();
        state.checkable = entry_->isCheckable();
        state.checked = entry_->isChecked();
        return state;
    }
    QRect rect() const override {
        QWidget* shownIn = ShownIn(entry_);
        QRect place;
        if (auto* menu = qobject_cast<QMenu*>(shownIn)) {
            place = menu->actionGeometry(entry_);
        } else if (auto* bar = qobject_cast<QMenuBar*>(shownIn)) {
            place = bar->actionGeometry(entry_);
        }
        // actionGeometry is relative to the menu or bar, so it is moved by that widget's place on
        // the screen.
        return shownIn != nullptr ? place.translated(shownIn->mapToGlobal(QPoint(0, 0))) : QRect();
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
        if (type == QAccessible::AttributesInterface) {
            return static_cast<QAccessibleAttributesInterface*>(this);
        }
#endif
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
    // Its menu's, as for Qt's own entries.
    QList<QAccessible::Attribute> attributeKeys() const override {
        return {QAccessible::Attribute::Locale};
    }
    QVariant attributeValue(QAccessible::Attribute key) const override {
        QWidget* shownIn = ShownIn(entry_);
        if (key == QAccessible::Attribute::Locale && shownIn != nullptr) {
            return QVariant::fromValue(shownIn->locale());
        }
        return {};
    }
#endif
    // Not Qt's "show menu", after which Orca 51 says "File menu menu".
    QStringList actionNames() const override {
        if (entry_->isSeparator()) {
            return {};
        }
        return {pressAction()};
    }
    void doAction(const QString& actionName) override {
        if (!entry_->isEnabled() || actionName != pressAction()) {
            return;
        }
        // A plain entry is triggered. One that has a menu works as a toggle: an open menu is
        // hidden, a closed one is opened by making the entry active in the menu or bar it stands
        // in.
        if (entry_->menu() == nullptr) {
            entry_->trigger();
        } else if (entry_->menu()->isVisible()) {
            entry_->menu()->hide();
        } else if (auto* menu = qobject_cast<QMenu*>(ShownIn(entry_))) {
            menu->setActiveAction(entry_);
        } else if (auto* bar = qobject_cast<QMenuBar*>(ShownIn(entry_))) {
            bar->setActiveAction(entry_);
        }
    }
    QStringList keyBindingsForAction(const QString& /*actionName*/) const override {
        const QKeySequence shortcut = entry_->shortcut();
        return shortcut.isEmpty() ? QStringList() : QStringList{shortcut.toString(QKeySequence::NativeText)};
    }

  private:
    QPointer<QAction> entry_;
};

// A focusable frame (or dialog): Qt gives a plain window the client-area role and no focus.
class WindowInterface final : public WidgetInterface {
  public:
    explicit WindowInterface(TopLevel* window) : WidgetInterface(window, QAccessible::Window) {}

    QAccessible::Role role() const override {
        // Asked anew each time, so the role follows ReadOnOpening() and not the fixed role given
        // to the constructor.
        return static_cast<const TopLevel*>(widget())->ReadOnOpening() ? QAccessible::Dialog : QAccessible::Window;
    }

    QStringList actionNames() const override { return {setFocusAction()}; }
    void doAction(const QString& actionName) override {
        if (actionName == setFocusAction()) {
            widget()->activateWindow(); // the focus stays on the control that had it
        }
    }
};

// Asked for each class up to QObject: QLineEdit's subclasses get it too.
QAccessibleInterface* ToolkitAccessible(const QString& className, QObject* object) {
    // Qt calls this with the object's own class name first and then with each base class in turn,
    // until an interface comes back. Null means "not here" and lets the search go on. Qt takes
    // ownership of what is returned and caches it for the object.
    if (className == QLatin1String("QLineEdit")) {
        if (auto* edit = qobject_cast<QLineEdit*>(object)) {
            return new LineEditInterface(edit);
        }
    }
    if (className == QLatin1String("QPushButton")) {
        // Asked for before it is any toolkit class: known by where it lies.
        auto* button = static_cast<QPushButton*>(object);
        // Buttons whose parent is not a client area keep Qt's own interface.
        if (dynamic_cast<ClientArea*>(button->parentWidget()) != nullptr) {
            return new ButtonInterface(button);
        }
    }
    // QObject ends every chain, so this test is reached only by objects that nothing answered for
    // earlier.
    if (className == QLatin1String("QObject")) {
        if (auto* group = dynamic_cast<Group*>(object)) {
            return new GroupInterface(group);
        }
    }
    if (className == QLatin1String("QAction")) {
        auto* entry = static_cast<QAction*>(object);
        return ShownIn(entry) != nullptr ? new EntryInterface(entry) : nullptr;
    }
    // The toolkit's own widgets are told apart by dynamic_cast at the QWidget step. Other widgets
    // get null here and fall back to Qt's general account.
    if (className == QLatin1String("QWidget")) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        if (auto* announcer = dynamic_cast<Announcer*>(object)) {
            return new QAccessibleWidget(announcer, QAccessible::Notification);
        }
#endif
        if (auto* window = dynamic_cast<TopLevel*>(object)) {
            return new WindowInterface(window);
        }
        if (auto* area = dynamic_cast<ClientArea*>(object)) {
            return new ClientInterface(area);
        }
    }
    return nullptr;
}

// Owned by the application object. The guarded pointer turns null when that is destroyed, and late
// events then go straight to the platform.
QPointer<FocusFirst> installed;

// To the platform's bridge (it would apply a table's model change twice; there are none).
void ToPlatform(QAccessibleEvent* event) {
    // updateAccessibility hands the event to the installed handler if there is one, and that is
    // Update below. Unless it is taken out first, the call would come back here without end. It is
    // put back straight afterwards so that the next event is filtered again.
    const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(current);
}

// Qt's entry point for events once installed: from here they pass through FocusFirst, which drops,
// holds or forwards them, and reach the platform by ToPlatform.
void Update(QAccessibleEvent* event) {
    if (installed != nullptr) {
        installed->Update(event);
    } else {
        ToPlatform(event);
    }
}

} // namespace

void TellRenamed(QWidget* widget) {
    // The event may live on the stack, as it is dealt with before updateAccessibility returns. The
    // new name must already be set, because a listener may ask for it at once.
    QAccessibleEvent renamed(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
namespace {

void Renew(QWidget* widget) {
    if (QAccessible::isActive()) {
        // Deletes the cached interface, so the next query builds a new one from the widget's
        // present state. No pointer to the old interface may be used after this. With
        // accessibility inactive there is no need to create one just to delete it.
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(widget)));
    }
}

} // namespace
#endif

void RenewLabelledField([[maybe_unused]] QWidget* field) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    Renew(field);
#endif
}

// Does nothing before Qt 6.10, as the interfaces tell no locale there and have nothing to renew.
void RenewForLanguage([[maybe_unused]] QWidget* widget) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
    Renew(widget);
#endif
}

namespace {

constexpr char kGroupProperty[] = "ulmeroGroup";

} // namespace

// The area owns the group. Each member gets a property pointing back to it, which Group::Of reads;
// a widget given to two groups answers to the later one. The order of the list is the order of the
// group's children.
Group::Group(QWidget* area, const QList<QWidget*>& members) : QObject(area), area_(area), locale_(area->locale()) {
    for (QWidget* member : members) {
        members_.append(member);
        member->setProperty(kGroupProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    }
}

Group* Group::Of(const QObject* control) {
    if (control == nullptr) {
        return nullptr;
    }
    // An unset property converts to a null QObject pointer, and dynamic_cast passes null through,
    // so an ungrouped control gives null.
    return dynamic_cast<Group*>(control->property(kGroupProperty).value<QObject*>());
}

void Group::SetName(const QString& name) {
    // Stored before the event goes out, so that a listener asking back gets the new name.
    name_ = name;
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

void RenewGroupForLanguage([[maybe_unused]] Group* group) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
    if (QAccessible::isActive()) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(group)));
    }
#endif
}

// A menu titled "&File" and the entry that opens it are both named "File menu". The name is a copy
// made now, so a changed title needs another call.
void NameAsMenu(QMenu* menu) {
    const QString name = WithoutAccessKey(menu->title()) + QStringLiteral(" menu");
    menu->setAccessibleName(name);
    menu->menuAction()->setProperty(kEntryNameProperty, name);
}

// Needs a living QApplication, which becomes the parent of the FocusFirst object and the target of
// its event filter.
void InstallAccessibility() {
    QAccessible::installFactory(ToolkitAccessible);
    installed = new FocusFirst(ToPlatform, qApp);
    QAccessible::installUpdateHandler(Update);
}

FocusFirst::FocusFirst(Sink sink, QObject* parent) : QObject(parent), sink_(sink) {
    // A filter on the application sees an event before its receiver does, so leaving_ and
    // entering_ are set before the line edit reacts to the focus change and sends events of its
    // own.
    qApp->installEventFilter(this);
}

void FocusFirst::Update(QAccessibleEvent* event) {
    // Marks a field whose text is being rewritten, until the event loop's next turn. The empty
    // selection change that comes along with the rewriting can then be told from one made by the
    // user.
    if (event->type() == QAccessible::TextRemoved || event->type() == QAccessible::TextUpdated) {
        if (auto* edit = qobject_cast<QLineEdit*>(event->object())) {
            rewritten_ = edit;
            QTimer::singleShot(0, this, [this] { rewritten_ = nullptr; });
        }
    }
    // Dropped altogether: any selection change from the field being left, and one from a rewritten
    // field that leaves nothing selected. A real selection made in a rewritten field still goes
    // through.
    if (event->type() == QAccessible::TextSelectionChanged && event->object() != nullptr &&
        (event->object() == leaving_ ||
         (event->object() == rewritten_ && !static_cast<QLineEdit*>(event->object())->hasSelectedText()))) {
        return;
    }
    // Worked out before sink_ is called, because the test after it must still speak of the field
    // as it was when this event came.
    const bool fromEntering = entering_ != nullptr && event->object() == entering_;
    // Only the fact is noted, not the event, which belongs to the caller and is gone later.
    // However many changes come before the focus event, Release sends one of each kind, with the
    // positions of that moment.
    if (fromEntering && event->type() == QAccessible::TextSelectionChanged) {
        heldSelection_ = true;
        return;
    }
    if (fromEntering && event->type() == QAccessible::TextCaretMoved) {
        heldCursor_ = true;
        return;
    }
    sink_(event);
    // The focus has now been told, so the held cursor and selection may follow. The platform thus
    // hears focus, cursor, selection, in that order.
    if (fromEntering && event->type() == QAccessible::Focus) {
        Release();
    }
}

bool FocusFirst::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
            leaving_ = edit; // it deselects its text as it handles the event
            QTimer::singleShot(0, this, [this] { leaving_ = nullptr; });
        }
    }
    if (event->type() == QEvent::FocusIn) {
        // The field that lost the focus has handled that by now. If the same field gets it back
        // within the turn, its selection changes must count again.
        leaving_ = nullptr;
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
            // Whatever an earlier field still holds goes out first; otherwise its flags would be
            // taken for those of the new one.
            Release();
            entering_ = edit;
            // Where no focus follows (a closing menu), the next turn releases it.
            QTimer::singleShot(0, this, &FocusFirst::Release);
        }
    }
    // The filter only watches; returning true would keep the event from its receiver.
    return false;
}

void FocusFirst::Release() {
    // The state is cleared before anything is sent, so events caused by the sending are no longer
    // held. It also makes a second call harmless: when the timer fires after the focus event has
    // released everything, edit is null and nothing is sent twice.
    const QPointer<QLineEdit> edit = std::exchange(entering_, nullptr);
    const bool cursor = std::exchange(heldCursor_, false);
    const bool selection = std::exchange(heldSelection_, false);
    if (edit == nullptr) {
        return;
    }
    if (cursor) {
        QAccessibleTextCursorEvent moved(edit, edit->cursorPosition());
        sink_(&moved);
    }
    if (selection) {
        QAccessibleTextSelectionEvent selected(edit, edit->selectionStart(), edit->selectionEnd());
        // Set explicitly because the event assumes the cursor at the selection's end, while a
        // selection made backwards has it at the start.
        selected.setCursorPosition(edit->cursorPosition());
        sink_(&selected);
    }
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
Announcer::Announcer(QWidget* parent) : QObject(parent) {}

void Announcer::Announce(QWidget* from, const QString& text) {
    QAccessibleAnnouncementEvent announcement(from, text);
    // Polite lets the screen reader finish what it is saying instead of breaking it off.
    announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&announcement);
}
#else
// Before Qt 6.8 there is no announcement event, so a widget with the notification role takes its
// place. It has no size, takes neither focus nor mouse, and stays hidden until there is something
// to say.
Announcer::Announcer(QWidget* parent) : QWidget(parent), text_(new QLabel(this)) {
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    text_->setGeometry(0, 0, 0, 0);
    // Keeps a "<" in the text from being taken for markup.
    text_->setTextFormat(Qt::PlainText);
    hide();
}

void Announcer::Announce(QWidget* /*from*/, const QString& text) {
    // The text is in place before the widget shows, so a reader that reacts to the showing finds
    // the new words.
    text_->setText(text);
    // Read as it comes to show, so hidden first.
    hide();
    show();
}
#endif

} // namespace ulmero::toolkit::detail
