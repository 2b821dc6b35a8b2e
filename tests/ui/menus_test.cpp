// SPDX-License-Identifier: MIT
// The menu bar of the main window, driven from the keyboard: its tree, erasing all fields, and Exit.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

#include "driving.h"
#include "tests/ui/form1_fixture.h"
#include "tests/ui/test_main.h"
#include "ui/main/form1.h"

using driving::Choose;
using driving::MessageAnswerer;
using State = ulmero::Form2::State;

namespace {

// The menu tree in display order: each menu or entry with the menu it is in.
struct Entry {
    // The Qt object name of the action and, for a menu, of the QMenu it opens as well; menuTree()
    // checks both.
    const char* name;
    const char* caption;
    const char* in; // "" for the menu bar
    bool opensSubmenu;
};

// The rows stand in the order of a depth-first walk, each menu directly before its own entries:
// after Lang come Port and Eng, and only then Exit, back in File. menuTree() compares row by row,
// so an entry moved in the window has to move here too.
const Entry kMenuTree[] = {
    {"File", "&File", "", true},          {"Erase", "&Erase all fields", "File", false},
    {"Lang", "&Languages", "File", true}, {"Port", "Português", "Lang", false},
    {"Eng", "English", "Lang", false},    {"Exit", "Exit", "File", false},
    {"Help", "&Help", "", true},          {"About", "&About", "Help", false},
};

// What the user has done before the command under test.
enum class Before { Nothing, Conversions, PortugueseWithAboutShown, PortugueseOnly, AboutShown };

} // namespace

// Lets QTest::addColumn and QFETCH carry a Before in a QVariant. It stands outside the unnamed
// namespace because the macro specialises a Qt template, which has to happen at global scope.
Q_DECLARE_METATYPE(Before)

class MenusTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls init() and cleanup() around every data row, so each row starts with a newly
    // opened window and nothing carries over from the row before.
    void init();
    void cleanup();

    void menuTree_data();
    void menuTree();
    void entriesWithoutAccessKeys();
    void eraseAllFields_data();
    void eraseAllFields();
    void exitEndsTheProgram_data();
    void exitEndsTheProgram();

  private:
    QWidget* Form1() const { return form_->Window().Widget(); }
    // Numbers run from 1 to 32. The odd ones are the input fields that Prepare() types into; a
    // number outside the range finds no widget and gives null.
    QLineEdit* Field(int number) const { return Form1()->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(number)); }
    // The text of field N is at index N - 1, so two snapshots can be compared as whole lists.
    QStringList Fields() const {
        QStringList texts;
        for (int number = 1; number <= 32; ++number) {
            texts << Field(number)->text();
        }
        return texts;
    }
    // Every caption of the main window's labels and buttons.
    QStringList Captions() const {
        // Each item pairs the object name with the text, so a failed comparison tells which
        // control changed. Labels come first, then buttons.
        QStringList captions;
        for (const QLabel* label : Form1()->findChildren<QLabel*>()) {
            captions << label->objectName() + QLatin1Char('=') + label->text();
        }
        for (const QPushButton* button : Form1()->findChildren<QPushButton*>()) {
            captions << button->objectName() + QLatin1Char('=') + button->text();
        }
        return captions;
    }
    // A QVERIFY that fails in here returns from Prepare() only, not from the test that called it.
    // A test that must not go on from a half-made state has to ask QTest::currentTestFailed()
    // afterwards.
    void Prepare(Before before);

    driving::Form1Fixture form_;
};

void MenusTest::init() {
    QVERIFY(form_.Open());
}

void MenusTest::cleanup() {
    form_.Close();
}

void MenusTest::Prepare(Before before) {
    // Lives only until Prepare() returns. The tests make their own answerer after that, so what
    // they count are the messages of the command under test.
    const MessageAnswerer answerer;
    switch (before) {
    case Before::Nothing:
        break;
    case Before::Conversions:
        // Every input field typed into and converted, every result field filled.
        for (int number = 1; number <= 31; number += 2) {
            // The field's own number serves as its input: "1" goes into Text1, "3" into Text3, up
            // to "31" in Text31.
            QTest::keyClicks(Field(number), QStringLiteral("%1").arg(number));
        }
        for (QPushButton* button : Form1()->findChildren<QPushButton*>()) {
            // The buttons are picked by caption, so this step depends on captions that start with
            // "Convert" and would silently click nothing otherwise; the check of all 32 fields
            // below catches that.
            if (button->text().startsWith(QLatin1String("Convert"))) {
                QTest::mouseClick(button, Qt::LeftButton);
            }
        }
        for (int number = 1; number <= 32; ++number) {
            QVERIFY(!Field(number)->text().isEmpty());
        }
        break;
    case Before::PortugueseWithAboutShown:
        QVERIFY(Choose(Form1(), "Port"));
        QVERIFY(Choose(Form1(), "About"));
        // The keys go straight to the field, whichever window is active after About was chosen.
        // They leave something for the erase command to clear.
        QTest::keyClicks(Field(1), QStringLiteral("10"));
        break;
    case Before::PortugueseOnly:
        QVERIFY(Choose(Form1(), "Port"));
        break;
    case Before::AboutShown:
        QVERIFY(Choose(Form1(), "About"));
        break;
    }
}

void MenusTest::menuTree_data() {
    QTest::addColumn<bool>("portuguese");
    QTest::newRow("English captions") << false;
    QTest::newRow("Portuguese captions") << true;
}

void MenusTest::menuTree() {
    // The menus never change, under either language.
    QFETCH(bool, portuguese);
    Prepare(portuguese ? Before::PortugueseOnly : Before::Nothing);

    std::vector<const QAction*> shown;
    std::vector<QString> in;
    // Fills shown and in side by side, so in[row] is the name of the menu that holds shown[row],
    // and empty for the menu bar. The lambda takes itself as its first argument because it cannot
    // name itself in order to recurse.
    const auto walk = [&](const auto& self, const QList<QAction*>& actions, const QString& place) -> void {
        for (const QAction* action : actions) {
            shown.push_back(action);
            in.push_back(place);
            if (action->menu() != nullptr) {
                self(self, action->menu()->actions(), action->objectName());
            }
        }
    };
    walk(walk, Form1()->findChild<QMenuBar*>()->actions(), QString());

    // Has to come before the loop: QCOMPARE leaves the test on a mismatch, which keeps the row
    // index inside kMenuTree.
    QCOMPARE(shown.size(), std::size(kMenuTree)); // no separators, nothing more
    for (std::size_t row = 0; row < shown.size(); ++row) {
        const Entry& entry = kMenuTree[row];
        const QAction* action = shown[row];
        QCOMPARE(action->objectName(), QString::fromLatin1(entry.name));
        QCOMPARE(action->text(), QString::fromUtf8(entry.caption));
        QCOMPARE(in[row], QString::fromLatin1(entry.in));
        QCOMPARE(action->menu() != nullptr, entry.opensSubmenu);
        QVERIFY(action->isEnabled() && action->isVisible() && !action->isSeparator());
        QVERIFY2(!action->isCheckable() && !action->isChecked(), entry.name);
        QVERIFY2(action->shortcut().isEmpty() && action->shortcuts().isEmpty(), entry.name);
        if (action->menu() != nullptr) {
            QCOMPARE(action->menu()->objectName(), QString::fromLatin1(entry.name));
        }
    }
}

void MenusTest::entriesWithoutAccessKeys() {
    // "Português", "English" and "Exit" have no access key: their letters choose nothing.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    // Every action is spied on before the first key, menus included, so that a letter choosing any
    // entry at all would show in the counts at the end.
    for (QAction* action : Form1()->findChildren<QAction*>()) {
        spies.push_back(std::make_unique<QSignalSpy>(action, &QAction::triggered));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    auto* file = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(file != nullptr);
    QCOMPARE(file->objectName(), QStringLiteral("File"));
    QCOMPARE(file->activeAction()->objectName(), QStringLiteral("Erase")); // highlighted on opening
    // Had X been taken as Exit's access key, the menu would have closed; that File is still the
    // active popup shows the key was ignored.
    QTest::keyClick(file, Qt::Key_X);
    QCOMPARE(QApplication::activePopupWidget(), file);
    // L is the access key of "&Languages", so the submenu opens. This also proves that letters do
    // reach the open menu.
    QTest::keyClick(file, Qt::Key_L);
    auto* languages = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(languages != nullptr);
    QCOMPARE(languages->objectName(), QStringLiteral("Lang"));
    QCOMPARE(languages->activeAction()->objectName(), QStringLiteral("Port"));
    QTest::keyClick(languages, Qt::Key_P);
    QTest::keyClick(languages, Qt::Key_E);
    QCOMPARE(QApplication::activePopupWidget(), languages);
    // One Escape for each level: the first closes Languages, the second goes to whatever popup is
    // then active.
    QTest::keyClick(languages, Qt::Key_Escape);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
    for (const auto& spy : spies) {
        QCOMPARE(spy->count(), 0);
    }
}

void MenusTest::eraseAllFields_data() {
    QTest::addColumn<Before>("before");
    QTest::newRow("after conversions") << Before::Conversions;
    QTest::newRow("every field empty already") << Before::Nothing;
    QTest::newRow("under Portuguese captions, About shown") << Before::PortugueseWithAboutShown;
}

void MenusTest::eraseAllFields() {
    QFETCH(Before, before);
    Prepare(before);
    if (QTest::currentTestFailed()) {
        return;
    }
    // The state to compare with is taken after Prepare() and before the command, so only the
    // command's own effects can make a difference.
    const QStringList captions = Captions();
    const QString aboutText = form_->About().Window() != nullptr
                                  ? form_->About().Window()->Widget()->findChild<QLabel*>("Label1")->text()
                                  : QString();
    const State about = form_->About().CurrentState();

    QStringList atMessage;
    // Reads the fields while the message is still up, which tells erasing before the message from
    // erasing after it. If the callback never ran, atMessage would have no items and differ from
    // the 32 empty strings.
    const MessageAnswerer answerer([&] { atMessage = Fields(); });
    QVERIFY(Choose(Form1(), "Erase"));

    // The message shows once the fields are empty, in English whatever the captions show.
    QCOMPARE(answerer.Shown().size(), std::size_t{1});
    const driving::Message& message = answerer.Shown().front();
    QCOMPARE(message.text, QStringLiteral("All fields were erased"));
    QCOMPARE(message.title, QStringLiteral("Alert"));
    QCOMPARE(message.icon, QMessageBox::Information);
    QCOMPARE(message.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    const QStringList empty(32, QString());
    QCOMPARE(atMessage, empty);
    QCOMPARE(Fields(), empty);
    // Nothing else changes.
    QCOMPARE(Captions(), captions);
    QCOMPARE(form_->About().CurrentState(), about);
    if (about != State::None) {
        QCOMPARE(form_->About().Window()->Widget()->findChild<QLabel*>("Label1")->text(), aboutText);
    }
}

void MenusTest::exitEndsTheProgram_data() {
    QTest::addColumn<Before>("before");
    QTest::newRow("About shown") << Before::AboutShown;
    QTest::newRow("About hidden") << Before::PortugueseOnly;
    QTest::newRow("no About window") << Before::Conversions;
}

void MenusTest::exitEndsTheProgram() {
    // At once, every window with it, shown or hidden, with no question.
    QFETCH(Before, before);
    Prepare(before);
    if (QTest::currentTestFailed()) {
        return;
    }
    const QStringList fields = Fields();
    const MessageAnswerer answerer;
    bool chosen = false;
    const driving::Watchdog watchdog;
    // Exit has to be chosen from inside the running event loop, since a quit asked for before
    // exec() would not end it. The zero timer fires once the loop has started.
    QTimer::singleShot(0, Form1(), [&] { chosen = Choose(Form1(), "Exit"); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(chosen);
    QVERIFY(answerer.Shown().empty());
    // The list holds hidden windows as well as shown ones, so a window that stayed open anywhere
    // in the application fails here.
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    }
    QCOMPARE(Fields(), fields); // nothing of the program's ran on the way out
}

ULMERO_TEST_MAIN(MenusTest)
#include "menus_test.moc"
