// SPDX-License-Identifier: MIT
// The floor of the start-up benchmark: a bare Qt 6 window with widgets of the same kinds and numbers as
// Ulmero's main window (32 line edits, 24 push buttons, 18 labels, 13 lines, a menu bar), placed the
// plainest way and left with Qt's defaults: no icon, no pictures, no fonts or colours of its own.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* menuBar = new QMenuBar;
    QMenu* file = menuBar->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Erase all fields"));
    QMenu* languages = file->addMenu(QStringLiteral("&Languages"));
    languages->addAction(QStringLiteral("Português"));
    languages->addAction(QStringLiteral("English"));
    file->addAction(QStringLiteral("Exit"));
    menuBar->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    layout->setMenuBar(menuBar);
    auto* client = new QWidget;
    layout->addWidget(client);

    for (int row = 0; row < 16; ++row) {
        const int top = 16 + 32 * row;
        (new QLineEdit(client))->setGeometry(32, top, 81, 19);
        (new QLabel(QStringLiteral("Unit"), client))->setGeometry(120, top, 81, 17);
        (new QPushButton(QStringLiteral("Convert to unit"), client))->setGeometry(264, top, 145, 17);
        (new QLineEdit(client))->setGeometry(416, top, 81, 19);
        if (row % 2 == 0) {
            (new QPushButton(QStringLiteral("Erase"), client))->setGeometry(200, top, 57, 49);
        }
    }
    for (int line = 0; line < 13; ++line) {
        auto* frame = new QFrame(client);
        frame->setFrameShape(line < 9 ? QFrame::HLine : QFrame::VLine);
        frame->setGeometry(line < 9 ? QRect(24, 8 + 64 * line, 481, 1) : QRect(24 + 480 * (line % 2), 8, 1, 512));
    }
    (new QLabel(QStringLiteral("Picture"), client))->setGeometry(584, 24, 121, 409);
    auto* notice = new QLabel(QStringLiteral("A notice of a few words, wrapped and centred"), client);
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignCenter);
    notice->setGeometry(512, 480, 265, 49);

    window.resize(773, 538 + menuBar->sizeHint().height());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window.move(screen.center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
