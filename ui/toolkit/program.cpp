#include "ui/toolkit/program.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include "ui/toolkit/design.h"
#include "ui/toolkit/widgets.h"

namespace ulmero::toolkit {

namespace {

QSize ScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen == nullptr ? QSize() : screen->geometry().size();
}

} // namespace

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
