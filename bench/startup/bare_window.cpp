// The floor the program's start-up is measured against: what any Qt Widgets program pays to put
// a window of the main window's size and title on screen, with one label in it, shown the way
// the program shows its main window (centred on the screen).
//
//   bench_bare_window TITLE WIDTH HEIGHT
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        std::fputs("usage: bench_bare_window TITLE WIDTH HEIGHT\n", stderr);
        return 2;
    }
    QMainWindow window;
    window.setWindowTitle(arguments.at(1));
    window.setCentralWidget(new QLabel(QStringLiteral("Kestra Orvalin"), &window));
    window.setFixedSize(arguments.at(2).toInt(), arguments.at(3).toInt());
    const QRect area = window.screen()->availableGeometry();
    window.move(area.center() - window.rect().center());
    window.show();
    return app.exec();
}
