// SPDX-License-Identifier: MIT
#include "ui/toolkit/program.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include "ui/toolkit/accessible.h"
#include "ui/toolkit/design.h"
#include "ui/toolkit/display.h"
#include "ui/toolkit/widgets.h"

namespace ulmero::toolkit {

namespace {

// Screen readers announce a window by its frame role and its title, and bring it to the front by giving
// it the focus. Qt gives a plain widget the role of a client area even when it is a window, and no way to
// focus a window whose controls take the focus. A window that is read out as it opens is a dialog to
// them: they read its texts, and not only its title and the control with the focus.
class WindowInterface final : public QAccessibleWidget {
  public:
    explicit WindowInterface(detail::TopLevel* window) : QAccessibleWidget(window, QAccessible::Window) {}

    QAccessible::Role role() const override {
        return static_cast<const detail::TopLevel*>(widget())->ReadOnOpening() ? QAccessible::Dialog
                                                                               : QAccessible::Window;
    }

    QStringList actionNames() const override { return {setFocusAction()}; }
    void doAction(const QString& actionName) override {
        if (actionName == setFocusAction()) {
            widget()->activateWindow(); // the focus stays on the control that had it
        }
    }
};

QAccessibleInterface* WindowAccessible(const QString& className, QObject* object) {
    auto* window = className == QLatin1String("QWidget") ? dynamic_cast<detail::TopLevel*>(object) : nullptr;
    return window == nullptr ? nullptr : new WindowInterface(window);
}

QSize ScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen == nullptr ? QSize() : screen->geometry().size();
}

// Without a display Qt aborts in QApplication's constructor, with a core dump: the program says so in one
// line and ends with a failure status instead. Gives the connection to the display found, to be held
// until Qt has its own.
std::shared_ptr<void> RequireDisplay(int argc, char** argv) {
    detail::DisplaySearch search = detail::FindDisplay(argc, argv);
    if (search.missing.empty()) {
        return std::move(search.connection);
    }
    std::fprintf(stderr, "%s\n", search.missing.c_str());
    search = {};
    std::exit(1);
}

} // namespace

struct Application::Impl {
    Impl(int& argc, char** argv) : display(RequireDisplay(argc, argv)), application(argc, argv) { display.reset(); }
    std::shared_ptr<void> display; // first: looked for before Qt starts
    QApplication application;
};

Application::Application(int& argc, char** argv, std::string_view desktopFileName)
    : impl_(std::make_unique<Impl>(argc, argv)) {
    QGuiApplication::setDesktopFileName(detail::ToQString(desktopFileName));
    QAccessible::installFactory(WindowAccessible);
    detail::InstallAccessibility();
    detail::MapMissingFonts();
}

Application::~Application() = default;

int Application::Exec() {
    return QApplication::exec();
}

double ScreenWidth() {
    return ScreenSize().width() * double{kTwipsPerPixel};
}
double ScreenHeight() {
    return ScreenSize().height() * double{kTwipsPerPixel};
}

void InfoMessage(std::string_view prompt, std::string_view title) {
    QMessageBox box(QMessageBox::Information, detail::ToQString(title), detail::ToQString(prompt), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void EndProgram() {
    QCoreApplication::exit(0);
    // Every window goes at once, shown or hidden, without a close event: nothing of the program's runs.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
}

} // namespace ulmero::toolkit
