// SPDX-License-Identifier: MIT
// Both windows on a real X server, as a window manager frames them (tests/run-on-xvfb --window-manager)
// or with none: the whole window, frame included, is centred on the screen, the main window once
// restored from maximised, the About window from the moment it is first mapped. Everything is read
// from the X server itself. The other window tests run on Qt's offscreen platform, which has no frames.
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QRect>
#include <QTest>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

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

// Within a pixel of the screen's centre, both ways.
bool Centred(const QRect& framed) {
    const x_server::Geometry screen = x_server::RootGeometry();
    return std::abs(2 * framed.x() + framed.width() - screen.width) <= 2 &&
           std::abs(2 * framed.y() + framed.height() - screen.height) <= 2;
}

} // namespace

class FramedTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();

    void restoredMainWindowIsCentred();
    void aboutWindowIsCentredWhenFirstMapped();

  private:
    // Framed by the window manager, when one runs: then every side but the bottom of a normal window has
    // some frame (openbox gives it 1 pixel at the sides, 20 above and 5 below).
    bool Framed(unsigned long window) const { return !managed_ || x_server::FrameExtents(window).top > 0; }

    std::unique_ptr<ulmero::Form1> form_;
    bool managed_ = false;
};

void FramedTest::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    managed_ = x_server::WindowManagerRuns();
    QCOMPARE(managed_, qEnvironmentVariableIsSet("EXPECT_WINDOW_MANAGER"));
    form_ = std::make_unique<ulmero::Form1>();
    form_->Show();
}

void FramedTest::cleanupTestCase() {
    form_.reset();
}

void FramedTest::restoredMainWindowIsCentred() {
    QWidget* window = form_->Window().Widget();
    const unsigned long id = window->winId();
    const QSize design(11595 / layout::kTwips, 8070 / layout::kTwips + window->findChild<QMenuBar*>()->height());
    if (managed_) {
        // The window manager maximises it; restored as its title bar's button does, it has its design size.
        QTRY_VERIFY(x_server::Viewable(id) && x_server::WindowGeometry(id).width == x_server::RootGeometry().width);
        QVERIFY(ToRect(x_server::WindowGeometry(id)).size() != design);
        x_server::Restore(id);
    } // with none, the window stays as Load placed it: the restored window is what shows
    QTRY_VERIFY(x_server::Viewable(id) && ToRect(x_server::WindowGeometry(id)).size() == design && Framed(id));

    const QRect framed = ToRect(x_server::FramedGeometry(id));
    qInfo("Form1 restored, %s", qPrintable(OffCentre(framed)));
    QVERIFY2(Centred(framed), qPrintable(OffCentre(framed)));
}

void FramedTest::aboutWindowIsCentredWhenFirstMapped() {
    form_->Window().Widget()->findChild<QAction*>(QStringLiteral("About"))->trigger();
    const ulmero::Form2& about = form_->About();
    QVERIFY(about.Window() != nullptr);
    const unsigned long id = about.Window()->Widget()->winId();

    // Where the window first shows: the X server is asked every millisecond from the moment the window
    // was shown, without the program handling an event meanwhile, so that a move it made on learning of
    // the frame would come too late for this first look.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!(x_server::Viewable(id) && Framed(id))) {
        QVERIFY2(std::chrono::steady_clock::now() < giveUp, "the About window was not mapped");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const QRect first = ToRect(x_server::FramedGeometry(id));
    qInfo("Form2 first mapped, %s", qPrintable(OffCentre(first)));
    QCOMPARE(ToRect(x_server::WindowGeometry(id)).size(), QSize(7515 / layout::kTwips, 2085 / layout::kTwips));
    QVERIFY2(Centred(first), qPrintable(OffCentre(first)));

    // And there it stays.
    QTest::qWait(500);
    QCOMPARE(ToRect(x_server::FramedGeometry(id)), first);
}

ULMERO_TEST_MAIN(FramedTest)
#include "framed_test.moc"
