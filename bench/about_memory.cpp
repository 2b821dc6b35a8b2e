// SPDX-License-Identifier: MIT
// The About window opened from the Help menu and closed by its OK button, again and again, in the real
// program's windows: how much memory the process holds as it goes. Every window is destroyed by its OK,
// so nothing of it should stay. A benchmark, not a test; tools/bench-about builds it and runs it:
//
//   about_memory [OPENINGS...]     a line after each of these numbers of openings (300 1000 2500 unless given)
//
// Each line, from the start on: the resident size of the process, the bytes in use from malloc, what
// Qt's pixmap cache holds, in MiB rounded up (window icons are kept there for the window manager, and
// some styles keep drawn controls there, under keys made of the pixmap's or the palette's identity; it
// holds 10 MiB at most), and the number of top-level widgets. On Qt's offscreen platform unless
// QT_QPA_PLATFORM says otherwise.
#define Q_TEST_QPIXMAPCACHE // for QPixmapCache::totalUsed(), which Qt exports for its own tests
#include <QAction>
#include <QApplication>
#include <QPixmapCache>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <unistd.h>
#include <vector>

#include "ui/main/form1.h"

namespace {

constexpr double kKiB = 1024;

double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (kKiB * kKiB);
}

double MallocKiB() {
    return static_cast<double>(mallinfo2().uordblks) / kKiB;
}

QWidget* AboutWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("Form2")) {
            return window;
        }
    }
    return nullptr;
}

void Report(int openings) {
    std::printf("%6d %8.1f %11.0f %10d %8lld\n", openings, ResidentMiB(), MallocKiB(), QPixmapCache::totalUsed(),
                static_cast<long long>(QApplication::topLevelWidgets().size()));
    std::fflush(stdout);
}

// The offscreen platform warns at every raise(); only what stops the driver is shown.
void Quiet(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    std::vector<int> reports;
    for (int i = 1; i < argc; ++i) {
        reports.push_back(std::atoi(argv[i]));
    }
    if (reports.empty()) {
        reports = {300, 1000, 2500};
    }
    qInstallMessageHandler(Quiet);
    QApplication application(argc, argv);
    auto form1 = std::make_unique<ulmero::Form1>();
    form1->Show();
    QWidget* main = form1->Window().Widget();
    if (!QTest::qWaitForWindowExposed(main)) {
        qFatal("the main window does not show");
    }
    auto* about = main->findChild<QAction*>(QStringLiteral("About"));
    if (about == nullptr) {
        qFatal("the Help menu has no About entry");
    }

    std::printf("%s, %s\n%6s %8s %11s %10s %8s\n", qPrintable(QGuiApplication::platformName()),
                qPrintable(QApplication::style()->name()), "About", "RSS MiB", "malloc KiB", "cache MiB", "windows");
    Report(0);
    const int last = *std::ranges::max_element(reports);
    for (int opening = 1; opening <= last; ++opening) {
        about->trigger();
        QWidget* window = AboutWindow();
        if (window == nullptr || !QTest::qWaitForWindowExposed(window)) {
            qFatal("About does not open");
        }
        QCoreApplication::processEvents(); // painted as the user would see it
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (AboutWindow() != nullptr) {
            qFatal("OK leaves the About window");
        }
        if (std::ranges::find(reports, opening) != reports.end()) {
            Report(opening);
        }
    }
    form1.reset();
    return 0;
}
