// The floor the program's start-up is measured against: what any Qt Widgets program pays to put
// a window of the main window's size and title on screen, with one label in it, shown the way
// the program shows its main window (centred on the screen). Given a second size, Return also
// shows an empty window of that size the same way: the floor for Generate.
//
//   bench_bare_window TITLE WIDTH HEIGHT [WIDTH HEIGHT]
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QShortcut>

#include <cstdio>
#include <memory>

namespace {

void showCentred(QWidget* window, QSize size) {
    window->setFixedSize(size);
    const QRect area = window->screen()->availableGeometry();
    window->move(area.center() - window->rect().center());
    window->show();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4 && arguments.size() != 6) {
        std::fputs("usage: bench_bare_window TITLE WIDTH HEIGHT [WIDTH HEIGHT]\n", stderr);
        return 2;
    }
    QMainWindow window;
    window.setWindowTitle(arguments.at(1));
    window.setCentralWidget(new QLabel(QStringLiteral("Kestra Orvalin"), &window));
    showCentred(&window, {arguments.at(2).toInt(), arguments.at(3).toInt()});

    std::unique_ptr<QMainWindow> second;
    if (arguments.size() == 6) {
        const QSize size(arguments.at(4).toInt(), arguments.at(5).toInt());
        QObject::connect(new QShortcut(Qt::Key_Return, &window), &QShortcut::activated, &window,
                         [&] {
                             second = std::make_unique<QMainWindow>();
                             second->setWindowTitle(arguments.at(1));
                             showCentred(second.get(), size);
                         });
    }
    return app.exec();
}
