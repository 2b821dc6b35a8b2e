// SPDX-License-Identifier: MIT
// The windowing operations that the windows take from the toolkit, on small windows of their own.
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "driving.h"
#include "tests/ui/test_main.h"
#include "ui/toolkit/program.h"
#include "ui/toolkit/window.h"

using namespace ulmero::toolkit;

namespace {

constexpr WindowDesign kSmall{.name = "Small",
                              .caption = "Small",
                              .icon = "",
                              .clientWidth = 3000,
                              .clientHeight = 1500,
                              .background = kSystemButtonFace};

using driving::Watchdog;

void ShowActive(QWidget* window) {
    QVERIFY(driving::ShowActive(window));
}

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
    QCOMPARE(client->childAt(80, 70)->objectName(), QStringLiteral("Line1"));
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

ULMERO_TEST_MAIN(ToolkitTest)
#include "toolkit_test.moc"
