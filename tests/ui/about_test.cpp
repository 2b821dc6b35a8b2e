// SPDX-License-Identifier: MIT
// The About window: its design, its lifecycle through the menu entries that reach it, and what it does
// to the program's running.
#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstring>
#include <memory>

#include "driving.h"
#include "tests/ui/form1_fixture.h"
#include "tests/ui/layout.h"
#include "tests/ui/test_main.h"
#include "ui/languages/tables.h"
#include "ui/main/form1.h"

using driving::Choose;
using driving::MessageAnswerer;
using State = ulmero::Form2::State;

using layout::InTwips;
using layout::kTwips;

namespace {

// The About texts by their rules: an author sentence of the program's own naming the invented author,
// then the fixed sentences, then an address under a reserved domain, with no full stop after it. The
// English author sentence runs into the next without a space; the Portuguese one is followed by one.
const QRegularExpression kEnglishText(QStringLiteral(
    R"(^[^.]*Ivo Marrequim[^.]*\.This program was made to simplify the communication between U\.S\. and the other )"
    R"(countries that do not use miles, inches, feets or pounds\. Thank you for downloading this program and if )"
    R"(you have any ideas or complains, just send an e-mail to ([a-z.]+@example\.org)$)"));
const QRegularExpression kPortugueseText(QStringLiteral(
    R"(^[^.]*Ivo Marrequim[^.]*\. Esse programa foi feito para simplificar a comunicação entre os E\.U\.A e os )"
    R"(outros países que não usam milhas, polegadas, pés ou libras\. Obrigado por realizar o download desse )"
    R"(programa e se você tiver alguma idéia ou reclamações, mande um e-mail para ([a-z.]+@example\.org)$)"));

// What the user does in the state table's events, and on the way to its states.
enum class Step {
    About,      // Help > About
    Portuguese, // File > Languages > Português, its message answered
    English,    // File > Languages > English, its message answered
    Ok,         // a click on OK
    OkKey,      // Alt+O in the About window
    OkReturn,   // Return on OK, which has the focus
    CloseBox,   // the About window's close box
    Move,       // the user drags the About window elsewhere
};

enum class Text { None, English, Portuguese };

struct Transition {
    const char* name;
    std::vector<Step> before; // from the start, to reach the row's "from" state
    Step event;
    State to;
    Text text;
    bool sameWindow; // the window of the "from" state, not a new one
    bool centred;    // where Load put it; otherwise where the user moved it
};

// The About window's state table, row by row, and the ways back from none.
const Transition kTransitions[] = {
    {"none, About", {}, Step::About, State::Shown, Text::English, false, true},
    {"none, Portuguese", {}, Step::Portuguese, State::Hidden, Text::Portuguese, false, true},
    {"hidden, About", {Step::Portuguese}, Step::About, State::Shown, Text::Portuguese, true, true},
    {"hidden, Portuguese", {Step::Portuguese}, Step::Portuguese, State::Hidden, Text::Portuguese, true, true},
    {"shown, About", {Step::About, Step::Move}, Step::About, State::Shown, Text::English, true, false},
    {"shown, Portuguese", {Step::About, Step::Move}, Step::Portuguese, State::Shown, Text::Portuguese, true, false},
    {"hidden, English", {Step::Portuguese}, Step::English, State::Hidden, Text::Portuguese, true, true},
    {"shown, English",
     {Step::About, Step::Portuguese, Step::Move},
     Step::English,
     State::Shown,
     Text::Portuguese,
     true,
     false},
    {"shown English, English", {Step::About}, Step::English, State::Shown, Text::English, true, true},
    {"shown, OK", {Step::About, Step::Portuguese, Step::Move}, Step::Ok, State::None, Text::None, false, false},
    {"shown, Alt+O", {Step::About, Step::Move}, Step::OkKey, State::None, Text::None, false, false},
    {"shown, Return", {Step::About, Step::Move}, Step::OkReturn, State::None, Text::None, false, false},
    {"shown, close box",
     {Step::About, Step::Portuguese, Step::Move},
     Step::CloseBox,
     State::None,
     Text::None,
     false,
     false},
    // Each new window starts from its design: English, centred, whatever the captions show.
    {"OK, About",
     {Step::Portuguese, Step::About, Step::Move, Step::Ok},
     Step::About,
     State::Shown,
     Text::English,
     false,
     true},
    {"close box, About",
     {Step::Portuguese, Step::About, Step::Move, Step::CloseBox},
     Step::About,
     State::Shown,
     Text::English,
     false,
     true},
    {"Portuguese, English, About",
     {Step::Portuguese, Step::English},
     Step::About,
     State::Shown,
     Text::Portuguese,
     true,
     true},
};

// Where Load puts the About window, of its design client size: halves of the sizes subtracted in twips,
// then rounded to the pixel.
QPoint Centred() {
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    return {layout::CentredEdge(screen.width(), layout::kForm2Client.width()),
            layout::CentredEdge(screen.height(), layout::kForm2Client.height())};
}

// Where the design puts a control of the About window.
QRect DesignOf(const char* name) {
    for (const layout::Rectangle& control : layout::kForm2Controls) {
        if (std::strcmp(control.control.name, name) == 0) {
            return control.twips;
        }
    }
    qFatal("%s is not in the layout of Form2", name);
}

} // namespace

class AboutTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void design();
    void stateTable_data();
    void stateTable();
    void enlargingShowsMoreOfTheLabel();
    void programRunsWhileAboutShows_data();
    void programRunsWhileAboutShows();

  private:
    QWidget* Form1() const { return form_->Window().Widget(); }
    // The About windows that exist, shown or hidden, as Qt knows them.
    QList<QWidget*> AboutWindows() const {
        driving::FinishClosing();
        QList<QWidget*> found;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("Form2")) {
                found.push_back(window);
            }
        }
        return found;
    }
    QWidget* About() const {
        const QList<QWidget*> windows = AboutWindows();
        return windows.size() == 1 ? windows.front() : nullptr;
    }
    void Do(Step step);

    driving::Form1Fixture form_;
};

void AboutTest::init() {
    QVERIFY(form_.Open());
    QCOMPARE(form_->About().CurrentState(), State::None); // nothing at start
    QVERIFY(AboutWindows().isEmpty());
}

void AboutTest::cleanup() {
    form_.Close();
    QVERIFY(AboutWindows().isEmpty());
}

void AboutTest::Do(Step step) {
    switch (step) {
    case Step::About:
        QVERIFY(Choose(Form1(), "About"));
        break;
    case Step::Portuguese:
    case Step::English: {
        const MessageAnswerer answerer;
        QVERIFY(Choose(Form1(), step == Step::Portuguese ? "Port" : "Eng"));
        QCOMPARE(answerer.Shown().size(), std::size_t{1});
        break;
    }
    case Step::Ok:
        QTest::mouseClick(About()->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        break;
    case Step::OkKey: {
        QVERIFY(driving::ShowActive(About()));
        // The access key presses the button for a moment before it clicks.
        const QPointer<QPushButton> ok = About()->findChild<QPushButton*>("Command1");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        QVERIFY(ok->isDown());
        QTRY_VERIFY(ok.isNull() || !ok->isDown());
        break;
    }
    case Step::OkReturn:
        QVERIFY(driving::ShowActive(About()));
        QCOMPARE(QApplication::focusWidget(), About()->findChild<QPushButton*>("Command1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        break;
    case Step::CloseBox:
        driving::PressCloseBox(About());
        break;
    case Step::Move:
        About()->move(About()->pos() + QPoint(41, -27));
        QCOMPARE(About()->pos(), Centred() + QPoint(41, -27));
        break;
    }
}

void AboutTest::design() {
    Do(Step::About);
    QWidget* about = About();
    QVERIFY(about != nullptr);
    QVERIFY(about->isVisible());
    QVERIFY(about->parentWidget() == nullptr); // a window of its own, not owned by the main window
    QCOMPARE(about->windowTitle(), QStringLiteral("About Ulmero v3.0"));
    QCOMPARE(about->windowIcon().pixmap(32).toImage(), Form1()->windowIcon().pixmap(32).toImage());
    const Qt::WindowFlags frame = about->windowFlags();
    QVERIFY(frame.testFlag(Qt::WindowSystemMenuHint) && frame.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!frame.testFlag(Qt::WindowMinimizeButtonHint) && !frame.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(about->windowModality(), Qt::NonModal);
    QCOMPARE(about->windowState(), Qt::WindowNoState);

    auto* label = about->findChild<QLabel*>("Label1");
    auto* ok = about->findChild<QPushButton*>("Command1");
    QWidget* client = label->parentWidget();
    QCOMPARE(client->size(), layout::kForm2Client / kTwips);
    QCOMPARE(InTwips(label), DesignOf("Label1")); // reaching below the client area
    QCOMPARE(InTwips(ok), DesignOf("Command1"));
    QCOMPARE(client->childAt(ok->geometry().center()), ok); // drawn over the label
    QCOMPARE(client->childAt(ok->geometry().topLeft() - QPoint(1, 1)), label);

    QCOMPARE(ok->text(), QStringLiteral("&OK"));
    QVERIFY(!ok->isDefault());
    QCOMPARE(label->font().pointSizeF(), 9.75);
    QCOMPARE(label->font().weight(), QFont::Normal);
    const bool hasMsSansSerif = QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"));
    QCOMPARE(QFontInfo(label->font()).family(), hasMsSansSerif ? "MS Sans Serif" : "Liberation Sans");
    QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(label->wordWrap());
    QCOMPARE(label->frameShape(), QFrame::NoFrame);
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);

    // The text as it is designed; the Portuguese one names the same author and address.
    const QRegularExpressionMatch english = kEnglishText.match(label->text());
    QVERIFY2(english.hasMatch(), qPrintable(label->text()));
    const QRegularExpressionMatch portuguese =
        kPortugueseText.match(QString::fromUtf8(ulmero::languages::kPortugueseAboutText));
    QVERIFY2(portuguese.hasMatch(), ulmero::languages::kPortugueseAboutText.data());
    QCOMPARE(portuguese.captured(1), english.captured(1));

    // Lines of text show above the button, within the client area.
    QVERIFY(label->fontMetrics().height() * 3 < ok->y() - label->y());

    QTRY_COMPARE(QApplication::activeWindow(), about); // in front, modeless: the main window keeps working
    QCOMPARE(QApplication::focusWidget(), ok);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void AboutTest::stateTable_data() {
    QTest::addColumn<int>("row");
    for (int row = 0; row < static_cast<int>(std::size(kTransitions)); ++row) {
        QTest::newRow(kTransitions[row].name) << row;
    }
}

void AboutTest::stateTable() {
    QFETCH(int, row);
    const Transition& t = kTransitions[row];
    for (const Step step : t.before) {
        Do(step);
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    // The window of the "from" state, if any, is marked: a new window does not carry the mark.
    if (QWidget* from = About()) {
        from->setProperty("from", true);
    }

    Do(t.event);
    if (QTest::currentTestFailed()) {
        return;
    }

    QCOMPARE(form_->About().CurrentState(), t.to);
    const QList<QWidget*> windows = AboutWindows();
    QCOMPARE(windows.size(), t.to == State::None ? 0 : 1); // never two
    if (t.to == State::None) {
        return;
    }
    QWidget* about = windows.front();
    // Screen readers read it out whenever it opens, on every path of its life: to them it is a dialog.
    QCOMPARE(QAccessible::queryAccessibleInterface(about)->role(), QAccessible::Dialog);
    QCOMPARE(about->property("from").toBool(), t.sameWindow);
    QCOMPARE(about->isVisible(), t.to == State::Shown);
    const QString text = about->findChild<QLabel*>("Label1")->text();
    QVERIFY2((t.text == Text::English ? kEnglishText : kPortugueseText).match(text).hasMatch(), qPrintable(text));
    const QPoint centred = Centred();
    QCOMPARE(about->pos(), t.centred ? centred : centred + QPoint(41, -27));
    // The window's own captions read the same in either language.
    QCOMPARE(about->windowTitle(), QStringLiteral("About Ulmero v3.0"));
    QCOMPARE(about->findChild<QPushButton*>("Command1")->text(), QStringLiteral("&OK"));
    if (t.to == State::Shown) {
        if (t.event == Step::About) { // brought to the front, the focus on OK
            QTRY_COMPARE(QApplication::activeWindow(), about);
            QCOMPARE(QApplication::focusWidget(), about->findChild<QPushButton*>("Command1"));
        }
    } else { // no window opened
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            QVERIFY2(!window->isVisible() || window == Form1(), qPrintable(window->objectName()));
        }
    }
}

void AboutTest::enlargingShowsMoreOfTheLabel() {
    Do(Step::About);
    QWidget* about = About();
    auto* label = about->findChild<QLabel*>("Label1");
    auto* ok = about->findChild<QPushButton*>("Command1");
    QWidget* client = label->parentWidget();
    const QPoint lowInTheLabel(20, 200); // 3000 twips down, below the client area as designed
    QCOMPARE(client->childAt(lowInTheLabel), nullptr);

    about->resize(about->width() + 60, 260);
    QTRY_COMPARE(client->size(), QSize(layout::kForm2Client.width() / kTwips + 60, 260));
    QCOMPARE(client->childAt(lowInTheLabel), label);
    QCOMPARE(InTwips(label), DesignOf("Label1"));
    QCOMPARE(InTwips(ok), DesignOf("Command1"));
    QCOMPARE(client->childAt(label->geometry().bottomLeft() + QPoint(0, 1)), nullptr); // and no further
}

void AboutTest::programRunsWhileAboutShows_data() {
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("About shown, closed by OK") << true << false;
    QTest::newRow("About shown, closed by its close box") << true << true;
    QTest::newRow("About hidden") << false << false;
}

void AboutTest::programRunsWhileAboutShows() {
    // Closing the main window by its close box runs nothing of the program's own. A shown About window
    // keeps the program running until it closes too; a hidden one does not.
    QFETCH(bool, shown);
    QFETCH(bool, closeBox);
    Do(shown ? Step::About : Step::Portuguese);
    QCOMPARE(form_->About().CurrentState(), shown ? State::Shown : State::Hidden);

    bool ranOn = false;
    const driving::Watchdog watchdog;
    QTimer::singleShot(0, Form1(), [&] {
        driving::PressCloseBox(Form1());
        if (!shown) {
            return; // the program ends here
        }
        QTimer::singleShot(100, [&] {
            ranOn = About() != nullptr && About()->isVisible() && !Form1()->isVisible();
            Do(closeBox ? Step::CloseBox : Step::Ok);
        });
    });
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(ranOn, shown);
    QVERIFY(!Form1()->isVisible());
    QCOMPARE(form_->About().CurrentState(), shown ? State::None : State::Hidden);
}

ULMERO_TEST_MAIN(AboutTest)
#include "about_test.moc"
