// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start benchmarks: a window of GRVTuner's size with a
// label and a button in the forms' font, what every Qt program with text pays.
//   bench_bare_window              shows the window until it is ended
//   bench_bare_window --no-window  makes the application and its font, then ends

#include <cstring>
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    QApplication::setFont(font);
    if (argc > 1 && std::strcmp(argv[1], "--no-window") == 0)
        return QFontMetrics(font).horizontalAdvance(QStringLiteral("Gravenmoor")) > 0 ? 0 : 1;

    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(542, 395);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Gravenmoor folder :"), &window));
    layout->addWidget(new QPushButton(QStringLiteral("Exit"), &window));
    window.show();
    return app.exec();
}
