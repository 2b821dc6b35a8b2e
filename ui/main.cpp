#include <QApplication>

#include "ui/main/form1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The menu entry that desktops match the windows with, for their icon (Wayland's app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Ulmero"));
    ulmero::Form1 form1;
    form1.Show();
    return QApplication::exec();
}
