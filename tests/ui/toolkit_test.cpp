// SPDX-License-Identifier: MIT
// The windowing operations that the windows take from the toolkit, on small windows of their own.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "driving.h"
#include "tests/ui/test_main.h"
#include "ui/forms/fonts.h"
#include "ui/toolkit/accessibility/accessible.h"
#include "ui/toolkit/display.h"
#include "ui/toolkit/program.h"
#include "ui/toolkit/window.h"

using namespace ulmero::toolkit;

namespace {

constexpr WindowDesign kSmall{.name = "Small",
                              .caption = "Small",
                              .icon = "",
                              .clientWidth = 3000,
                              .clientHeight = 1500,
                              .background = kSystemButtonFace,
                              .font = ulmero::forms::kFormFont};

using driving::Watchdog;

void ShowActive(QWidget* window) {
    QVERIFY(driving::ShowActive(window));
}

// What reached the screen reader's side of the toolkit, in order: each event's type and object.
struct Heard {
    QAccessible::Event type;
    QPointer<QObject> object;
};
std::vector<Heard> heard;
void Hear(QAccessibleEvent* event) {
    heard.push_back({event->type(), event->object()});
}

// A line edit of a class of its own, as a window may make one: screen readers are served the same.
class OwnLineEdit : public QLineEdit {
    Q_OBJECT

  public:
    using QLineEdit::QLineEdit;
};

} // namespace

class ToolkitTest : public QObject {
    Q_OBJECT

  private slots:
    void menuBarKeepsTheClientSize();
    void menuEntriesByAccessKey();
    void windowFrame();
    void controlsLieAboveLabelsAndLines();
    void diagonalLine();
    void infoMessageWaitsForOk();
    void endProgramEndsTheEventLoop();
    void shownWindowKeepsTheProgramRunning();
    void lineEditsTellTheirWholeText_data();
    void lineEditsTellTheirWholeText();
    void lineEditsSelectAndEditForScreenReaders();
    void fieldsLeaveOutWhatWouldMakeThemTooLong_data();
    void fieldsLeaveOutWhatWouldMakeThemTooLong();
    void focusIsToldBeforeTheSelection();
    void fieldsThatAnnounceTheirText();
    void groupsArePanes();
    void languageOfCaptions();
    void windowsReadOnOpeningAreDialogs();
    void menusSayTheyAreMenus();
    void whatIsSaidWhileQtStartsIsGivenBack();
};

void ToolkitTest::menuBarKeepsTheClientSize() {
    Window window(kSmall);
    window.AddTextField({"Text1", {0, 0, 600, 285}, kSystemWindowBackground, kSystemWindowText});
    Menu file = window.AddMenu("File", "&File");
    file.AddEntry({"Erase", 0}, "&Erase all fields", [] {});
    window.AddMenu("Help", "&Help");
    const double outerHeight = window.Height(); // before showing, what the window's Load step reads
    ShowActive(window.Widget());

    QWidget* client = window.Widget()->findChild<QLineEdit*>("Text1")->parentWidget();
    QCOMPARE(client->size(), QSize(200, 100));
    const int menuBarHeight = window.Widget()->findChild<QMenuBar*>()->height();
    QVERIFY(menuBarHeight > 0);
    QCOMPARE(client->y(), menuBarHeight);
    QCOMPARE(window.Widget()->height(), 100 + menuBarHeight);
    QCOMPARE(outerHeight, 15.0 * (100 + menuBarHeight));
}

void ToolkitTest::menuEntriesByAccessKey() {
    Window window(kSmall);
    int erased = 0;
    int exited = 0;
    Menu file = window.AddMenu("File", "&File");
    file.AddEntry({"Erase", 0}, "&Erase all fields", [&] { ++erased; });
    Menu languages = file.AddMenu({"Lang", 1}, "&Languages");
    languages.AddEntry({"Port", 0}, "Português", [] {});
    file.AddEntry({"Exit", 2}, "Exit", [&] { ++exited; });
    ShowActive(window.Widget());

    QTest::keyClick(window.Widget(), Qt::Key_F, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->objectName(), QStringLiteral("File"));
    QCOMPARE(menu->actions().size(), 3);
    QCOMPARE(menu->actions()[1]->menu()->objectName(), QStringLiteral("Lang"));
    QTest::keyClick(menu, Qt::Key_E);
    QCOMPARE(erased, 1);
    QCOMPARE(exited, 0);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);

    window.Widget()->findChild<QAction*>("Exit")->trigger();
    QCOMPARE(exited, 1);
}

void ToolkitTest::windowFrame() {
    WindowDesign design = kSmall;
    const Window sizable(design);
    const Qt::WindowFlags all = sizable.Widget()->windowFlags();
    QVERIFY(all.testFlag(Qt::WindowMinimizeButtonHint) && all.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(all.testFlag(Qt::WindowCloseButtonHint) && all.testFlag(Qt::WindowSystemMenuHint));

    design.minimiseButton = false;
    design.maximiseButton = false;
    const Window dialogLike(design);
    const Qt::WindowFlags some = dialogLike.Widget()->windowFlags();
    QVERIFY(!some.testFlag(Qt::WindowMinimizeButtonHint) && !some.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(some.testFlag(Qt::WindowCloseButtonHint) && some.testFlag(Qt::WindowSystemMenuHint));
}

void ToolkitTest::controlsLieAboveLabelsAndLines() {
    // Whatever the order they are added in.
    Window window(kSmall);
    const Font font{"MS Sans Serif", 9.75, 400};
    window.AddButton({"Command1", {0, 0, 900, 900}, "Button"}, [] {});
    window.AddTextField({"Text1", {1500, 0, 900, 900}, kSystemWindowBackground, kSystemWindowText});
    window.AddPicture({"Picture1", {0, 1000, 900, 300}, kSystemButtonFace, ""});
    window.AddLabel({"Label1", {450, 450, 1500, 900}, "Label", kSystemButtonText, kSystemButtonFace, font});
    window.AddLine({"Line1", 0, 1050, 2500, 1050, kSystemWindowText});
    QWidget* client = window.Widget()->findChild<QWidget*>("Label1")->parentWidget();
    QCOMPARE(client->childAt(40, 40)->objectName(), QStringLiteral("Command1"));
    QCOMPARE(client->childAt(110, 40)->objectName(), QStringLiteral("Text1"));
    QCOMPARE(client->childAt(80, 40)->objectName(), QStringLiteral("Label1"));
    QCOMPARE(client->childAt(30, 70)->objectName(), QStringLiteral("Picture1"));
    // The line, 1 pixel high, lies over the label and under the picture: later than the one and earlier
    // than the other among the children, which are painted in that order, and so it shows over the
    // label but not over the picture. (Qt 6.8 and later never find a widget that thin by childAt.)
    const auto stacked = [client](const char* name) {
        return client->children().indexOf(client->findChild<QWidget*>(QString::fromLatin1(name)));
    };
    QVERIFY(stacked("Label1") < stacked("Line1"));
    QVERIFY(stacked("Line1") < stacked("Picture1"));
    ShowActive(window.Widget());
    const QImage shown = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = shown.devicePixelRatio();
    const auto at = [&](int x, int y) {
        return shown.pixelColor(static_cast<int>((x + 0.5) * ratio), static_cast<int>((y + 0.5) * ratio));
    };
    const QColor lineColour = at(140, 70); // on the window alone
    QVERIFY(lineColour != at(140, 72));
    QCOMPARE(at(80, 70), lineColour); // over the label
    QVERIFY(at(80, 72) != lineColour);
    QVERIFY(at(30, 70) != lineColour); // the picture hides it
    // Over the label on the same device rows as beside it, at any scale.
    for (int row = static_cast<int>(68 * ratio); row < static_cast<int>(73 * ratio); ++row) {
        const bool beside = shown.pixelColor(static_cast<int>(140.5 * ratio), row) == lineColour;
        QCOMPARE(shown.pixelColor(static_cast<int>(80.5 * ratio), row) == lineColour, beside);
    }
}

void ToolkitTest::diagonalLine() {
    Window window(kSmall);
    window.AddLine({"Line1", 150, 150, 900, 900, Colour::Bgr(0x000000FF)});
    window.AddLine({"Line2", 1500, 900, 2250, 150, Colour::Bgr(0x00FF0000)});
    ShowActive(window.Widget());
    const QImage shown = window.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = shown.devicePixelRatio();
    const auto at = [&](int x, int y) {
        return shown.pixelColor(static_cast<int>((x + 0.5) * ratio), static_cast<int>((y + 0.5) * ratio));
    };
    for (int step = 0; step <= 50; ++step) {
        QCOMPARE(at(10 + step, 10 + step), QColor(Qt::red));
        QCOMPARE(at(100 + step, 60 - step), QColor(Qt::blue));
    }
    QVERIFY(at(20, 10) != QColor(Qt::red));
}

void ToolkitTest::infoMessageWaitsForOk() {
    bool returned = false;
    bool checked = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        QVERIFY(!returned);
        QCOMPARE(box->icon(), QMessageBox::Information);
        QCOMPARE(box->windowTitle(), QStringLiteral("Alert"));
        QCOMPARE(box->text(), QStringLiteral("All fields were erased"));
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->standardButton(box->buttons().front()), QMessageBox::Ok);
        checked = true;
        QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
    });
    InfoMessage("All fields were erased", "Alert");
    returned = true;
    QVERIFY(checked);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void ToolkitTest::endProgramEndsTheEventLoop() {
    Window window(kSmall);
    ShowActive(window.Widget());
    const Watchdog watchdog;
    QTimer::singleShot(0, [] { EndProgram(); });
    QCOMPARE(QApplication::exec(), 0);
}

void ToolkitTest::shownWindowKeepsTheProgramRunning() {
    Window first(kSmall);
    Window second(kSmall);
    ShowActive(first.Widget());
    second.Show();
    bool ranOn = false;
    const Watchdog watchdog;
    QTimer::singleShot(0, first.Widget(), [&] {
        first.Widget()->close();
        // Still running while the second window shows; closing that one too ends the program.
        QTimer::singleShot(100, second.Widget(), [&] {
            ranOn = true;
            second.Widget()->close();
        });
    });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(ranOn);
}

void ToolkitTest::lineEditsTellTheirWholeText_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("digits") << QStringLiteral("12.5");
    QTest::newRow("long result") << QStringLiteral(" 31.750063500127");
    QTest::newRow("accents") << QStringLiteral("Centímetros ü");
}

// Every offset, and the one after the text, lies in one run of attributes over the whole text: a screen
// reader that builds the line it speaks from the runs speaks all of it. So for the program's fields and
// for a line edit of a class of its own.
void ToolkitTest::lineEditsTellTheirWholeText() {
    QFETCH(QString, text);
    Window window(kSmall);
    window.AddTextField({"Text1", {0, 0, 1215, 285}, kSystemWindowBackground, kSystemWindowText});
    QLineEdit* field = window.Widget()->findChild<QLineEdit*>("Text1");
    OwnLineEdit own(window.Widget());
    for (QLineEdit* edit : {field, static_cast<QLineEdit*>(&own)}) {
        edit->setText(text);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(edit);
        QVERIFY(iface != nullptr && iface->textInterface() != nullptr);
        QCOMPARE(iface->role(), QAccessible::EditableText);
        QCOMPARE(iface->text(QAccessible::Value), text);
        QAccessibleTextInterface* texts = iface->textInterface();
        QCOMPARE(texts->characterCount(), text.size());
        QCOMPARE(texts->text(0, static_cast<int>(text.size())), text);
        for (int offset = 0; offset <= text.size(); ++offset) {
            int start = -2;
            int end = -2;
            QCOMPARE(texts->attributes(offset, &start, &end), QString());
            QCOMPARE(std::pair(start, end), std::pair(0, static_cast<int>(text.size())));
        }
        int start = 0;
        int end = 0;
        texts->attributes(static_cast<int>(text.size()) + 1, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(-1, -1));
        // The line at any offset is the whole text, as a screen reader asks for it.
        if (!text.isEmpty()) {
            QCOMPARE(texts->textAtOffset(0, QAccessible::LineBoundary, &start, &end), text);
            QCOMPARE(std::pair(start, end), std::pair(0, static_cast<int>(text.size())));
        }
    }
}

// A field holds up to 32767 characters: an edit that would make it longer is left out whole, and the
// field says so, for a text cut short could read as another number.
void ToolkitTest::fieldsLeaveOutWhatWouldMakeThemTooLong_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("pasted"); // typed where it is one character
    QTest::addColumn<bool>("taken");
    constexpr int kLongest = 32767;
    const QString digits = QStringLiteral("1234567890").repeated(300'001);
    QTest::newRow("as long as a field holds") << "" << false << digits.left(kLongest) << true;
    QTest::newRow("a character longer") << "" << false << digits.left(kLongest + 1) << false;
    QTest::newRow("blanks before a number, cut to none") << "" << false << QString(kLongest, u' ') + "12" << false;
    QTest::newRow("3,000,000 digits after a number") << "12" << false << digits.left(3'000'000) << false;
    QTest::newRow("a digit typed into a full field") << digits.left(kLongest) << false << "5" << false;
    QTest::newRow("a full field replaced") << digits.left(kLongest) << true << "5" << true;
}

void ToolkitTest::fieldsLeaveOutWhatWouldMakeThemTooLong() {
    QFETCH(QString, before);
    QFETCH(bool, selectAll);
    QFETCH(QString, pasted);
    QFETCH(bool, taken);
    Window window(kSmall);
    window.AddTextField({"Text1", {0, 0, 1215, 285}, kSystemWindowBackground, kSystemWindowText});
    ShowActive(window.Widget());
    auto* field = window.Widget()->findChild<QLineEdit*>("Text1");
    field->setFocus();
    field->setText(before);
    QToolTip::hideText();
    if (selectAll) {
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    }
    if (pasted.size() == 1) {
        QTest::keyClicks(field, pasted);
    } else {
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }
    const QString whole = selectAll ? pasted : before + pasted;
    QCOMPARE(field->text().size(), (taken ? whole : before).size());
    QCOMPARE(field->text(), taken ? whole : before);
    QCOMPARE(QToolTip::isVisible(), !taken);
    if (!taken) {
        QVERIFY2(QToolTip::text().contains(QLatin1String("up to 32767 characters")), qPrintable(QToolTip::text()));
    }
    QToolTip::hideText();
}

// What a screen reader does to a field besides reading it: select, move the cursor, edit, find a
// character on the screen. A hidden text (a password) it does not read.
void ToolkitTest::lineEditsSelectAndEditForScreenReaders() {
    Window window(kSmall);
    window.AddTextField(
        {"Text1", {0, 0, 3000, 285}, kSystemWindowBackground, kSystemWindowText, "Centimeters, result"});
    ShowActive(window.Widget());
    QLineEdit* field = window.Widget()->findChild<QLineEdit*>("Text1");
    window.SetText("Text1", "12.5");
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
    QAccessibleTextInterface* texts = iface->textInterface();
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Centimeters, result"));
    QVERIFY(iface->state().editable && !iface->state().readOnly && iface->state().focusable);

    texts->setSelection(0, 1, 3);
    QCOMPARE(field->selectedText(), QStringLiteral("2."));
    QCOMPARE(texts->selectionCount(), 1);
    int start = 0;
    int end = 0;
    texts->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(1, 3));
    texts->removeSelection(0);
    QCOMPARE(texts->selectionCount(), 0);
    texts->setCursorPosition(2);
    QCOMPARE(field->cursorPosition(), 2);
    QCOMPARE(texts->cursorPosition(), 2);
    QCOMPARE(texts->textAtOffset(-2, QAccessible::CharBoundary, &start, &end), QStringLiteral("."));

    // Each character where it shows, left of the next one, and found again at its middle.
    QRect previous;
    for (int offset = 0; offset < 4; ++offset) {
        const QRect character = texts->characterRect(offset);
        QVERIFY2(!character.isEmpty(), qPrintable(QString::number(offset)));
        QVERIFY(QRect(field->mapToGlobal(QPoint(0, 0)), field->size()).contains(character));
        QVERIFY(offset == 0 || character.left() >= previous.right());
        QCOMPARE(texts->offsetAtPoint(character.center() - QPoint(character.width() / 4, 0)), offset);
        previous = character;
    }
    QVERIFY(texts->characterRect(4).isEmpty());

    QAccessibleEditableTextInterface* editing = iface->editableTextInterface();
    QVERIFY(editing != nullptr);
    editing->insertText(4, QStringLiteral("0"));
    editing->deleteText(0, 1);
    editing->replaceText(0, 1, QStringLiteral("7"));
    QCOMPARE(field->text(), QStringLiteral("7.50"));
    iface->setText(QAccessible::Value, QStringLiteral("98.6"));
    QCOMPARE(field->text(), QStringLiteral("98.6"));

    field->setReadOnly(true);
    QVERIFY(iface->state().readOnly && !iface->state().editable);
    field->setEchoMode(QLineEdit::Password);
    QVERIFY(iface->state().passwordEdit);
    QCOMPARE(texts->text(0, 4), QString());
    QCOMPARE(texts->textAtOffset(0, QAccessible::LineBoundary, &start, &end), QString());
}

// A line edit entered by Tab selects its text while it handles its focus event, and Qt tells screen
// readers of the focus only after that: what the line edit says of its selection and cursor meanwhile
// goes out after its focus, as it stands then, and everything else in its order. Where no focus is told
// (a closing menu gives a field the focus back), it goes out on the next turn of the event loop.
void ToolkitTest::focusIsToldBeforeTheSelection() {
    QLineEdit field;
    QLineEdit other;
    field.setText(QStringLiteral("12.5"));
    detail::FocusFirst focusFirst(Hear, nullptr);
    heard.clear();
    const auto events = [](std::initializer_list<Heard> expected) {
        const bool same =
            std::equal(heard.begin(), heard.end(), expected.begin(), expected.end(),
                       [](const Heard& a, const Heard& b) { return a.type == b.type && a.object == b.object; });
        heard.clear();
        return same;
    };

    // As Qt tells it: the focus event, handled by the field, selects its text; then Qt tells the focus.
    QFocusEvent tab(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&field, &tab);
    QCOMPARE(field.selectedText(), QStringLiteral("12.5"));
    QAccessibleTextSelectionEvent selected(&field, 0, 4);
    QAccessibleTextCursorEvent moved(&field, 4);
    QAccessibleValueChangeEvent elsewhere(&other, 1);
    QAccessibleEvent focus(&field, QAccessible::Focus);
    focusFirst.Update(&selected);
    focusFirst.Update(&moved);
    focusFirst.Update(&elsewhere);
    QVERIFY(events({{QAccessible::ValueChanged, &other}}));
    focusFirst.Update(&focus);
    QVERIFY(events({{QAccessible::Focus, &field},
                    {QAccessible::TextCaretMoved, &field},
                    {QAccessible::TextSelectionChanged, &field}}));

    // Once it has the focus, the field's news goes out at once.
    focusFirst.Update(&selected);
    QVERIFY(events({{QAccessible::TextSelectionChanged, &field}}));

    // No focus told: held until the event loop turns.
    QCoreApplication::sendEvent(&field, &tab);
    focusFirst.Update(&selected);
    QVERIFY(events({}));
    QTRY_VERIFY(!heard.empty());
    QVERIFY(events({{QAccessible::TextSelectionChanged, &field}}));

    // Another widget taking the focus lets go of what the field held, before its own news.
    QCoreApplication::sendEvent(&field, &tab);
    focusFirst.Update(&selected);
    QCoreApplication::sendEvent(&other, &tab);
    QVERIFY(events({{QAccessible::TextSelectionChanged, &field}}));

    // Left by the focus, the field drops its selection, and nothing is said of that ("unselected"):
    // neither as it handles the event nor once the next control has the focus. Its other news goes out.
    QCOMPARE(field.selectedText(), QStringLiteral("12.5"));
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&field, &leave);
    QVERIFY(!field.hasSelectedText());
    QAccessibleTextSelectionEvent deselected(&field, -1, -1);
    focusFirst.Update(&deselected);
    focusFirst.Update(&moved);
    focusFirst.Update(&elsewhere);
    QVERIFY(events({{QAccessible::TextCaretMoved, &field}, {QAccessible::ValueChanged, &other}}));
    QCoreApplication::sendEvent(&other, &tab);
    QAccessibleEvent otherFocus(&other, QAccessible::Focus);
    focusFirst.Update(&otherFocus);
    QTest::qWait(0);
    QVERIFY(events({{QAccessible::Focus, &other}}));
    // Later, a selection the field makes is news again.
    focusFirst.Update(&selected);
    QVERIFY(events({{QAccessible::TextSelectionChanged, &field}}));

    // Its selected text typed over: the text's change is news, the selection it drops is not; a
    // selection made after that is.
    field.selectAll();
    field.insert(QStringLiteral("9"));
    QVERIFY(!field.hasSelectedText());
    QAccessibleTextRemoveEvent removed(&field, 0, QStringLiteral("12.5"));
    QAccessibleTextInsertEvent inserted(&field, 0, QStringLiteral("9"));
    focusFirst.Update(&removed);
    focusFirst.Update(&inserted);
    focusFirst.Update(&deselected);
    QVERIFY(events({{QAccessible::TextRemoved, &field}, {QAccessible::TextInserted, &field}}));
    field.selectAll();
    focusFirst.Update(&selected);
    QVERIFY(events({{QAccessible::TextSelectionChanged, &field}}));
    QTest::qWait(0);
    field.deselect(); // by the user, in a field whose text stays: news
    focusFirst.Update(&deselected);
    QVERIFY(events({{QAccessible::TextSelectionChanged, &field}}));
}

// A result field makes screen readers hear each non-empty text the program writes into it, again when it
// repeats, without a leading blank and followed by its unit: a notification of that name shows, which
// itself shows nothing and takes no focus. Other fields announce nothing, and neither does emptying it.
void ToolkitTest::fieldsThatAnnounceTheirText() {
    Window window(kSmall);
    window.AddTextField({"Text1", {0, 0, 1215, 285}, kSystemWindowBackground, kSystemWindowText});
    window.AddTextField({.name = "Text2",
                         .rect = {0, 300, 1215, 285},
                         .background = kSystemWindowBackground,
                         .text = kSystemWindowText,
                         .accessibleName = "Inches, result",
                         .result = true,
                         .unit = "inches"});
    window.SetTabIndexes(std::vector<TabStop>{{"Text1", 0}, {"Text2", 1}});
    ShowActive(window.Widget());
    QWidget* notification = nullptr;
    for (QWidget* child : window.Widget()->findChildren<QWidget*>()) {
        if (QAccessible::queryAccessibleInterface(child)->role() == QAccessible::Notification) {
            QVERIFY(notification == nullptr);
            notification = child;
        }
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Announced from the result field, politely; there is no notification beside it to be heard twice.
    QCOMPARE(notification, nullptr);
    QObject* const from = window.Widget()->findChild<QLineEdit*>("Text2");
#else
    QVERIFY(notification != nullptr);
    QVERIFY(notification->size().isEmpty());
    QCOMPARE(notification->focusPolicy(), Qt::NoFocus);
    QObject* const from = notification;
#endif
    const driving::Announcements shown(window.Widget());
    QVERIFY(shown.Holds());
    window.SetText("Text2", " 4.92125");
    window.SetText("Text2", " 4.92125");
    window.SetText("Text2", "");
    window.SetText("Text1", "12.5");
    window.SetUnit("Text2", "polegadas");
    window.SetText("Text2", "inf");
    QCOMPARE(shown.Texts(), QStringList({"4.92125 inches", "4.92125 inches", "inf polegadas"}));
    for (const driving::Announcements::Heard& heard : shown.All()) {
        QCOMPARE(heard.from, from);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QCOMPARE(heard.politeness, QAccessible::AnnouncementPoliteness::Polite);
#endif
    }
    QCOMPARE(window.DesignUnit("Text2"), std::string("inches"));
    QCOMPARE(QApplication::focusWidget(), window.Widget()->findChild<QLineEdit*>("Text1"));
}

// Groups are named panes to screen readers, which F6 and Shift+F6 go through by their first controls
// that take the focus; their names and languages change as a control's do, and a button in one is heard
// of after its click, from itself.
void ToolkitTest::groupsArePanes() {
    Window window(kSmall);
    window.AddTextField({"Text1", {0, 0, 1215, 285}, kSystemWindowBackground, kSystemWindowText});
    window.AddTextField({"Text2", {0, 300, 1215, 285}, kSystemWindowBackground, kSystemWindowText});
    window.AddButton({.name = "Command1", .rect = {1300, 0, 1200, 285}, .caption = "Go", .heard = "Gone"}, [] {});
    window.AddTextField({"Text3", {0, 600, 1215, 285}, kSystemWindowBackground, kSystemWindowText});
    window.AddTextField({"Text4", {0, 900, 1215, 285}, kSystemWindowBackground, kSystemWindowText});
    window.SetTabIndexes(std::vector<TabStop>{{"Text1", 0}, {"Command1", 1}, {"Text2", 2}, {"Text3", 3}, {"Text4", 4}});
    window.AddGroup("First", "First pane", std::vector<ControlName>{"Command1", "Text1"});
    window.AddGroup("Second", "Second pane", std::vector<ControlName>{"Text3"});
    ShowActive(window.Widget());
    const auto find = [&](const char* name) { return window.Widget()->findChild<QWidget*>(name); };
    QAccessibleInterface* first = QAccessible::queryAccessibleInterface(find("Text1"))->parent();
    QCOMPARE(first->role(), QAccessible::Grouping);
    QCOMPARE(first->text(QAccessible::Name), QStringLiteral("First pane"));
    QCOMPARE(first->childCount(), 2);
    QCOMPARE(first->child(0)->object(), find("Command1")); // in the order given
    QCOMPARE(QAccessible::queryAccessibleInterface(find("Text2"))->parent()->object(), find("Text2")->parentWidget());

    // F6 to the first member that takes the focus (a button does), wrapping; from outside, the first.
    const struct {
        const char* from;
        Qt::KeyboardModifiers modifiers;
        const char* to;
    } moves[] = {
        {"Text1", Qt::NoModifier, "Text3"},       {"Text3", Qt::NoModifier, "Command1"},
        {"Command1", Qt::ShiftModifier, "Text3"}, {"Text3", Qt::ShiftModifier, "Command1"},
        {"Text2", Qt::NoModifier, "Command1"},    {"Text4", Qt::ShiftModifier, "Text3"},
    };
    for (const auto& move : moves) {
        find(move.from)->setFocus();
        QTest::keyClick(find(move.from), Qt::Key_F6, move.modifiers);
        QCOMPARE(QApplication::focusWidget(), find(move.to));
    }

    window.SetAccessibleName("First", "Primeiro");
    QCOMPARE(first->text(QAccessible::Name), QStringLiteral("Primeiro"));
    QCOMPARE(window.DesignAccessibleName("First"), std::string("First pane"));
    window.SetLanguage("First", "pt-BR");
    QCOMPARE(QAccessible::queryAccessibleInterface(find("Text1"))->parent()->text(QAccessible::Name),
             QStringLiteral("Primeiro"));

    const driving::Announcements heard(window.Widget());
    QVERIFY(heard.Holds());
    QTest::mouseClick(find("Command1"), Qt::LeftButton);
    window.SetHeard("Command1", "Ido");
    QTest::keyClick(find("Command1"), Qt::Key_Space);
    QCOMPARE(heard.Texts(), QStringList({"Gone", "Ido"}));
    QCOMPARE(window.DesignHeard("Command1"), std::string("Gone"));
}

// Screen readers that speak each language in its voice are told the language of every control: the
// window's, until a control is given its own; a label's goes to the field it names; a message box's is
// its own. Qt tells them a widget's locale as the object's (from 6.11).
void ToolkitTest::languageOfCaptions() {
    Window window(kSmall);
    const Font font{"MS Sans Serif", 9.75, 400};
    window.AddLabel({"Label1", {0, 0, 900, 285}, "Inches", kSystemButtonText, kSystemButtonFace, font});
    window.AddTextField({"Text1", {1000, 0, 1215, 285}, kSystemWindowBackground, kSystemWindowText});
    window.AddTextField({"Text2", {1000, 300, 1215, 285}, kSystemWindowBackground, kSystemWindowText});
    window.AddButton({"Command1", {0, 600, 900, 300}, "Convert"}, [] {});
    window.SetBuddy("Label1", "Text1");
    QWidget* widget = window.Widget();
    const auto language = [widget](const char* name) { return widget->findChild<QWidget*>(name)->locale().name(); };
    for (const char* name : {"Label1", "Text1", "Text2", "Command1"}) {
        QCOMPARE(language(name), QStringLiteral("en_US"));
    }

    window.SetCaption("Label1", "Polegadas");
    window.SetLanguage("Label1", "pt-BR");
    window.SetLanguage("Command1", "pt-BR");
    QCOMPARE(language("Label1"), QStringLiteral("pt_BR"));
    QCOMPARE(language("Text1"), QStringLiteral("pt_BR"));
    QCOMPARE(language("Command1"), QStringLiteral("pt_BR"));
    QCOMPARE(language("Text2"), QStringLiteral("en_US"));
    window.SetLanguage("Label1", "en");
    QCOMPARE(language("Text1"), QStringLiteral("en_US"));

    ShowActive(widget);
    QString boxLanguage;
    QString boxDescription;
    const driving::MessageAnswerer answerer([&] {
        QWidget* box = QApplication::activeModalWidget();
        boxLanguage = box->locale().name();
        boxDescription = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description);
    });
    InfoMessage("O idioma foi mudado para Português", "Alerta", "pt-BR");
    QCOMPARE(boxLanguage, QStringLiteral("pt_BR"));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Its prompt is its description too, which Orca 51 reads of a message box and nothing else.
    QCOMPARE(boxDescription, QStringLiteral("O idioma foi mudado para Português"));
#else
    QCOMPARE(boxDescription, QString()); // Orca 43 reads the prompt, and would read it twice
#endif
}

// Screen readers read out all the texts of a window read on opening, a dialog to them; another is a
// frame, of which they read the title and the control with the focus.
void ToolkitTest::windowsReadOnOpeningAreDialogs() {
    WindowDesign read = kSmall;
    read.readOnOpening = true;
    Window dialog(read);
    Window frame(kSmall);
    QCOMPARE(QAccessible::queryAccessibleInterface(dialog.Widget())->role(), QAccessible::Dialog);
    QCOMPARE(QAccessible::queryAccessibleInterface(frame.Widget())->role(), QAccessible::Window);
}

// Screen readers hear a menu, and the entry that opens it, named as a menu; the other entries by their
// captions. Every entry is found from its menu and finds its way back (a screen reader takes an entry
// that its parent does not know for a dead one), has the focus while it is the active entry, and is
// chosen through its action, as Qt's own entries are.
void ToolkitTest::menusSayTheyAreMenus() {
    Window window(kSmall);
    int erased = 0;
    Menu file = window.AddMenu("File", "&File");
    file.AddEntry({"Erase", 0}, "&Erase all fields", [&] { ++erased; });
    Menu languages = file.AddMenu({"Lang", 1}, "&Languages");
    languages.AddEntry({"Port", 0}, "Português", [] {});
    window.AddMenu("Help", "&Help");
    ShowActive(window.Widget());
    auto* bar = window.Widget()->findChild<QMenuBar*>();
    QAccessibleInterface* barInterface = QAccessible::queryAccessibleInterface(bar);
    const auto names = [](QAccessibleInterface* within) {
        QStringList found;
        for (int i = 0; i < within->childCount(); ++i) {
            QAccessibleInterface* child = within->child(i);
            found << child->text(QAccessible::Name);
            if (child->parent()->object() != within->object() || within->indexOfChild(child) != i) {
                found << QStringLiteral("(lost)");
            }
        }
        return found;
    };
    QCOMPARE(names(barInterface), QStringList({"File menu", "Help menu"}));
    QAccessibleInterface* fileEntry = barInterface->child(0);
    QCOMPARE(fileEntry->role(), QAccessible::MenuItem);
    QCOMPARE(fileEntry->childCount(), 1);
    QAccessibleInterface* fileMenu = fileEntry->child(0);
    QCOMPARE(fileMenu->role(), QAccessible::PopupMenu);
    QCOMPARE(fileMenu->text(QAccessible::Name), QStringLiteral("File menu"));
    QCOMPARE(fileMenu->parent()->object(), fileEntry->object());
    QCOMPARE(names(fileMenu), QStringList({"Erase all fields", "Languages menu"}));
    QCOMPARE(names(fileMenu->child(1)->child(0)), QStringList({"Português"}));

    // Opened from the keyboard, the first entry is the active one, shown where the menu shows it.
    QTest::keyClick(window.Widget(), Qt::Key_F, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(fileMenu->object());
    QTRY_VERIFY(menu->isVisible());
    QAccessibleInterface* erase = fileMenu->child(0);
    QTRY_VERIFY(erase->state().focused);
    QVERIFY(!fileMenu->child(1)->state().focused && !erase->state().invisible);
    QCOMPARE(erase->rect(), menu->actionGeometry(menu->actions()[0]).translated(menu->mapToGlobal(QPoint(0, 0))));
    // An entry that opens a menu is pressed too: a "show menu" action would make Orca 51 say it is a menu
    // after its name has said so.
    QCOMPARE(fileMenu->child(1)->actionInterface()->actionNames(),
             QStringList({QAccessibleActionInterface::pressAction()}));
    QCOMPARE(erase->actionInterface()->actionNames(), QStringList({QAccessibleActionInterface::pressAction()}));
    erase->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(erased, 1);
}

namespace {

struct Message {
    QtMsgType type;
    QString category;
    QString message;
    bool operator==(const Message&) const = default;
};
std::vector<Message>* listened = nullptr;

void Listen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    listened->push_back({type, QString::fromUtf8(context.category), message});
}

} // namespace

// While Qt starts, what it says and what its libraries write to stderr are held back (display.h); a start
// that finds its platform gives all of it back, in its order, to the message handler there was before
// and to stderr.
void ToolkitTest::whatIsSaidWhileQtStartsIsGivenBack() {
    std::vector<Message> said;
    listened = &said;
    const QtMessageHandler before = qInstallMessageHandler(&Listen);
    std::FILE* written = std::tmpfile();
    QVERIFY(written != nullptr);
    const int stderrCopy = dup(STDERR_FILENO);
    dup2(fileno(written), STDERR_FILENO);
    const auto restore = qScopeGuard([&] {
        dup2(stderrCopy, STDERR_FILENO);
        close(stderrCopy);
        std::fclose(written);
        qInstallMessageHandler(before);
    });

    const QLoggingCategory platform("qt.qpa.ulmero");
    std::size_t heardWhileHeld = 0;
    {
        const detail::DisplayCheck check("toolkit_test");
        qCWarning(platform, "a platform's warning");
        std::fputs("written by a library\n", stderr);
        qCritical("an error of the application");
        heardWhileHeld = said.size();
    }
    qWarning("said once Qt has started");

    QCOMPARE(heardWhileHeld, std::size_t{0});
    const std::vector<Message> expected = {{QtWarningMsg, "qt.qpa.ulmero", "a platform's warning"},
                                           {QtCriticalMsg, "default", "an error of the application"},
                                           {QtWarningMsg, "default", "said once Qt has started"}};
    QCOMPARE(said, expected);
    std::fflush(stderr);
    std::string text(64, '\0');
    text.resize(static_cast<std::size_t>(pread(fileno(written), text.data(), text.size(), 0)));
    QCOMPARE(text, std::string("written by a library\n"));
}

ULMERO_TEST_MAIN(ToolkitTest)
#include "toolkit_test.moc"
