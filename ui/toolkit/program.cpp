// SPDX-License-Identifier: MIT
#include "ui/toolkit/program.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "ui/toolkit/accessibility/accessible.h"
#include "ui/toolkit/design.h"
#include "ui/toolkit/display.h"
#include "ui/toolkit/scale_factor.h"
#include "ui/toolkit/widgets.h"

namespace ulmero::toolkit {

namespace {

QSize ScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen == nullptr ? QSize() : screen->geometry().size();
}

// The program's name, as it begins the lines it says itself, once the scale factors are looked at.
std::string_view StartingProgram(int argc, char** argv) {
    std::string_view program = argc > 0 && argv[0] != nullptr ? argv[0] : "";
    if (const auto slash = program.rfind('/'); slash != std::string_view::npos) {
        program.remove_prefix(slash + 1);
    }
    program = program.empty() ? std::string_view("the program") : program;
    // A scale factor Qt cannot use is set aside first: it does not keep the program from starting.
    detail::DropUnusableScaleFactors(program);
    return program;
}

} // namespace

// Before Qt starts, the scale factors it cannot use are taken out of the environment, each with a line of
// its own (scale_factor.h); while it starts, a missing display is said in one line, with status 1
// (display.h).
struct Application::Impl {
    Impl(int& argc, char** argv) : check(std::in_place, StartingProgram(argc, argv)), application(argc, argv) {
        check.reset();
    }
    std::optional<detail::DisplayCheck> check; // first: made before Qt starts
    QApplication application;
};

Application::Application(int& argc, char** argv, std::string_view desktopFileName,
                         std::span<const FontStandIn> fontStandIns)
    : impl_(std::make_unique<Impl>(argc, argv)) {
    QGuiApplication::setDesktopFileName(detail::ToQString(desktopFileName));
    detail::InstallAccessibility();
    // Qt looks for a face itself before its substitutes, so a machine that has the face keeps it. (Asking
    // the font database whether it has the face instead costs a full font match at start-up.)
    for (const FontStandIn& font : fontStandIns) {
        QFont::insertSubstitution(detail::ToQString(font.face), detail::ToQString(font.standIn));
    }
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

void InfoMessage(std::string_view prompt, std::string_view title, std::string_view language) {
    QMessageBox box(QMessageBox::Information, detail::ToQString(title), detail::ToQString(prompt), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setLocale(detail::LocaleOf(language));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Orca 51 reads a message box's description and nothing else of its texts. (Orca 43, which Qt 6.4
    // comes with in Debian, reads the prompt and the description both: twice the same.)
    box.setAccessibleDescription(box.text());
#endif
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
