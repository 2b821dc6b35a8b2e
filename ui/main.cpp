#include <QApplication>

#include "ui/main/form1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ulmero::Form1 form1;
    form1.Show();
    return QApplication::exec();
}
