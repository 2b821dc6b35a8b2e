// SPDX-License-Identifier: MIT
// Both windows on a real X server, as a window manager frames them (tools/run-on-xvfb --window-manager),
// as a busy one does, answering late (--held-window-manager), as one that hangs and never answers
// (EXPECT_SILENT_WINDOW_MANAGER, made by the test itself), or with none: the whole window, frame
// included, is centred on the screen at its design size, the main window once restored from maximised,
// the About window from the moment it is first mapped, on every path of its life. Everything is read
// from the X server itself, in its pixels, at any scale. The other window tests run on Qt's offscreen
// platform, which has no frames.
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QRect>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <signal.h>
#include <thread>
#include <vector>

#include "driving.h"
#include "tests/ui/layout.h"
#include "tests/ui/test_main.h"
#include "ui/main/form1.h"
#include "ui/toolkit/window.h"
#include "x_server.h"

namespace {

QRect ToRect(const x_server::Geometry& geometry) {
    return {geometry.x, geometry.y, geometry.width, geometry.height};
}

// How far the window's centre lies from the screen's, right and down, in pixels (halves shown as .5).
QString OffCentre(const QRect& framed) {
    const x_server::Geometry screen = x_server::RootGeometry();
    return QStringLiteral("framed %1 x %2 at %3, %4: its centre %5, %6 px from the screen's")
        .arg(framed.width())
        .arg(framed.height())
        .arg(framed.x())
        .arg(framed.y())
        .arg((2 * framed.x() + framed.width() - screen.width) / 2.0)
        .arg((2 * framed.y() + framed.height() - screen.height) / 2.0);
}

// Within a logical pixel of the screen's centre, both ways.
bool Centred(const QRect& framed, int scale) {
    const x_server::Geometry screen = x_server::RootGeometry();
    return std::abs(2 * framed.x() + framed.width() - screen.width) <= 2 * scale &&
           std::abs(2 * framed.y() + framed.height() - screen.height) <= 2 * scale;
}

// A busy desktop: the window manager handles nothing for a while, as when it is starved of the processor,
// and so answers every request of that while late. It goes on by itself, whatever the test does meanwhile.
class HeldWindowManager {
  public:
    HeldWindowManager() : process_(static_cast<pid_t>(qEnvironmentVariableIntValue("WINDOW_MANAGER_PID"))) {
        if (process_ > 0 && kill(process_, SIGSTOP) == 0) {
            resume_ = std::jthread([process = process_] {
                std::this_thread::sleep_for(std::chrono::milliseconds(600));
                kill(process, SIGCONT);
            });
        }
    }
    bool Held() const { return resume_.joinable(); }

  private:
    pid_t process_;
    std::jthread resume_;
};

// What the user does on the way to an About window, and what the window manager does to it.
enum class Step {
    About,                // Help > About
    Portuguese,           // File > Languages > Português, its message answered
    Ok,                   // a click on OK, once the window shows
    CloseByWindowManager, // the close box of its frame, once the window shows
};

struct AboutPath {
    const char* name;
    std::vector<Step> steps; // the last shows the About window that is measured
};

const AboutPath kAboutPaths[] = {
    {"first open", {Step::About}},
    {"after the Portuguese switch made it hidden", {Step::Portuguese, Step::About}},
    {"reopened after OK", {Step::About, Step::Ok, Step::About}},
    {"reopened after the window manager closed it", {Step::About, Step::CloseByWindowManager, Step::About}},
    {"hidden again after OK", {Step::Portuguese, Step::About, Step::Ok, Step::Portuguese, Step::About}},
};

} // namespace

class FramedTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();

    void restoredMainWindowIsCentred();
    void aboutWindowIsCentredOnEveryPath_data();
    void aboutWindowIsCentredOnEveryPath();

  private:
    // Framed by the window manager, when one runs: then a normal window has a title bar above it, and the
    // frame window holds the whole frame (KWin maps its frame window at a pixel's size, then sizes it).
    bool Framed(unsigned long window) const {
        if (!managed_) {
            return true;
        }
        const x_server::Geometry framed = x_server::FramedGeometry(window);
        const x_server::Geometry topLevel = x_server::TopLevelGeometry(window);
        return x_server::FrameExtents(window).top > 0 && topLevel.width >= framed.width &&
               topLevel.height >= framed.height;
    }
    // Handles the program's events until the window shows on the screen, in its frame if a window manager
    // runs; false if it does not within 10 seconds. The window is looked at after each event handled, so
    // that this is where it first showed.
    bool WaitUntilShown(unsigned long window) const;
    void Do(Step step);

    std::unique_ptr<ulmero::Form1> form_;
    bool managed_ = false;
    bool held_ = false; // a busy window manager: it answers late
    std::unique_ptr<x_server::SilentWindowManager> silent_;
    int scale_ = 1; // device pixels to the logical one
};

void FramedTest::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    managed_ = x_server::WindowManagerRuns();
    QCOMPARE(managed_, qEnvironmentVariableIsSet("EXPECT_WINDOW_MANAGER"));
    if (qEnvironmentVariableIsSet("EXPECT_SILENT_WINDOW_MANAGER")) {
        QVERIFY(!managed_);
        silent_ = std::make_unique<x_server::SilentWindowManager>();
        QVERIFY(x_server::WindowManagerRuns()); // as the program sees it; no window gets a frame
    }
    held_ = qEnvironmentVariableIsSet("EXPECT_HELD_WINDOW_MANAGER"); // held from before the test started
    form_ = std::make_unique<ulmero::Form1>();
    scale_ = static_cast<int>(form_->Window().Widget()->devicePixelRatioF());
    QCOMPARE(scale_, qEnvironmentVariableIntValue("QT_SCALE_FACTOR") > 1 ? 2 : 1);
    form_->Show();
    if (silent_) {
        // Its showing waits for the answer; the window shows when the wait is over.
        QVERIFY(!form_->Window().Widget()->isVisible());
        QVERIFY(form_->Window().IsShown());
    }
}

void FramedTest::cleanupTestCase() {
    form_.reset();
    silent_.reset();
}

bool FramedTest::WaitUntilShown(unsigned long window) const {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!(x_server::Viewable(window) && Framed(window))) {
        if (std::chrono::steady_clock::now() >= giveUp) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void FramedTest::restoredMainWindowIsCentred() {
    QWidget* window = form_->Window().Widget();
    const unsigned long id = window->winId();
    QTRY_VERIFY(x_server::Viewable(id)); // a busy or silent window manager has it mapped late
    const QSize design =
        (layout::kForm1Client / layout::kTwips + QSize(0, window->findChild<QMenuBar*>()->height())) * scale_;
    if (managed_) {
        // The window manager maximises it; restored as its title bar's button does, it has its design size.
        QTRY_VERIFY(x_server::WindowGeometry(id).width == x_server::RootGeometry().width);
        QVERIFY(ToRect(x_server::WindowGeometry(id)).size() != design);
        x_server::Restore(id);
    } // with none, the window stays as Load placed it: the restored window is what shows
    QTRY_VERIFY(x_server::Viewable(id) && ToRect(x_server::WindowGeometry(id)).size() == design && Framed(id));

    const QRect framed = ToRect(x_server::FramedGeometry(id));
    qInfo("Form1 restored, %s", qPrintable(OffCentre(framed)));
    QVERIFY2(Centred(framed, scale_), qPrintable(OffCentre(framed)));
}

void FramedTest::Do(Step step) {
    ulmero::Form2& about = form_->About();
    // Under a busy window manager, each About window is made while it answers nothing.
    std::unique_ptr<HeldWindowManager> busy;
    if (held_ && about.Window() == nullptr && (step == Step::About || step == Step::Portuguese)) {
        busy = std::make_unique<HeldWindowManager>();
        QVERIFY2(busy->Held(), "the window manager has ended");
    }
    QWidget* main = form_->Window().Widget();
    switch (step) {
    case Step::About:
        main->findChild<QAction*>(QStringLiteral("About"))->trigger();
        QCOMPARE(about.CurrentState(), ulmero::Form2::State::Shown);
        if (silent_ && !about.Window()->Widget()->isVisible()) {
            QVERIFY(about.Window()->IsShown()); // once the wait for the answer is over
        }
        break;
    case Step::Portuguese: {
        const driving::MessageAnswerer answerer;
        main->findChild<QAction*>(QStringLiteral("Port"))->trigger();
        QCOMPARE(answerer.Shown().size(), std::size_t{1});
        QVERIFY(about.CurrentState() != ulmero::Form2::State::None);
        break;
    }
    case Step::Ok:
    case Step::CloseByWindowManager: {
        QVERIFY(about.Window() != nullptr);
        QWidget* window = about.Window()->Widget();
        QVERIFY2(WaitUntilShown(window->winId()), "the About window did not show");
        if (step == Step::Ok) {
            QTest::mouseClick(driving::Find<QPushButton>(window, QStringLiteral("Command1")), Qt::LeftButton);
        } else {
            x_server::CloseByWindowManager(window->winId());
        }
        QTRY_COMPARE(about.CurrentState(), ulmero::Form2::State::None);
        driving::FinishClosing();
        break;
    }
    }
}

void FramedTest::aboutWindowIsCentredOnEveryPath_data() {
    QTest::addColumn<int>("path");
    for (std::size_t path = 0; path < std::size(kAboutPaths); ++path) {
        QTest::newRow(kAboutPaths[path].name) << static_cast<int>(path);
    }
}

void FramedTest::aboutWindowIsCentredOnEveryPath() {
    QFETCH(int, path);
    const AboutPath& steps = kAboutPaths[path];
    if (!managed_ && std::ranges::count(steps.steps, Step::CloseByWindowManager) > 0) {
        QSKIP("no window manager to close the window");
    }
    ulmero::Form2& about = form_->About();
    if (about.Window() != nullptr) {
        about.Window()->Close(); // from the path before
        driving::FinishClosing();
    }
    for (const Step step : steps.steps) {
        Do(step);
        if (QTest::currentTestFailed()) {
            return;
        }
    }

    // Where the window first shows, and that it stays there.
    QVERIFY(about.Window() != nullptr);
    const unsigned long id = about.Window()->Widget()->winId();
    QVERIFY2(WaitUntilShown(id), "the About window did not show");
    const QRect first = ToRect(x_server::FramedGeometry(id));
    qInfo("Form2 %s, first mapped %s", steps.name, qPrintable(OffCentre(first)));
    QCOMPARE(ToRect(x_server::WindowGeometry(id)).size(), layout::kForm2Client / layout::kTwips * scale_);
    QVERIFY2(Centred(first, scale_), qPrintable(OffCentre(first)));
    QTest::qWait(500);
    QCOMPARE(ToRect(x_server::FramedGeometry(id)), first);
}

ULMERO_TEST_MAIN(FramedTest)
#include "framed_test.moc"
