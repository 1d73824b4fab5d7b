// Shows one window of the program for a given time, so it can be looked at or photographed:
//   ui_show_window main|reading|planet|about|report|exit [seconds]
// in the desktop's language, as the program would (LANGUAGE=de ui_show_window main).
#include "platform/translation.h"
#include "ui/windows/frmabout.h"
#include "ui/windows/frmdisplay.h"
#include "ui/windows/frmmain.h"
#include "ui/windows/windowmanager.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    orv::installTranslations(orv::desktopLanguages());
    const QString which = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("main");
    const int seconds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 3;

    orv::WindowManager windows;
    frmMain* main = windows.createMainWindow();
    main->show();
    const bool withReading = which == QStringLiteral("reading") ||
                             which == QStringLiteral("planet") || which == QStringLiteral("report");
    if (withReading) {
        main->findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("ANNA"));
        main->findChild<QComboBox*>(QStringLiteral("cmbDate"))->setCurrentIndex(4);
        main->findChild<QComboBox*>(QStringLiteral("cmbMonth"))->setCurrentIndex(3);
        main->findChild<QComboBox*>(QStringLiteral("cmbYear"))->setCurrentIndex(80);
        main->cmdStavemancy_Click();
    }
    if (which == QStringLiteral("planet"))
        windows.readingWindow()
            ->findChild<QTabWidget*>(QStringLiteral("SSTab1"))
            ->setCurrentIndex(1);
    if (which == QStringLiteral("about")) {
        auto* about = new frmAbout(main);
        about->show();
    }
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    // Shown from inside the event loop, which the timer above ends (the report is modal).
    if (which == QStringLiteral("report"))
        QTimer::singleShot(0, &app,
                           [&windows] { windows.runReportWindow(windows.readingWindow()); });
    if (which == QStringLiteral("exit"))
        QTimer::singleShot(0, &app, [&windows] { windows.showExitScreen(); });
    return app.exec();
}
