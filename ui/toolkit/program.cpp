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

// The name that begins the program's own lines; drops unusable scale factors first.
std::string_view StartingProgram(int argc, char** argv) {
    std::string_view program = argc > 0 && argv[0] != nullptr ? argv[0] : "";
    if (const auto slash = program.rfind('/'); slash != std::string_view::npos) {
        program.remove_prefix(slash + 1);
    }
    program = program.empty() ? std::string_view("the program") : program;
    detail::DropUnusableScaleFactors(program);
    return program;
}

} // namespace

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
    // Qt tries the face itself before a substitute; asking the font database would cost a font match.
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
    // Orca 51 reads only a message box's description (Orca 43 would read it twice).
    box.setAccessibleDescription(box.text());
#endif
    box.exec();
}

void EndProgram() {
    QCoreApplication::exit(0);
    // Without close events: no close handler runs.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
}

} // namespace ulmero::toolkit
