/*
 * Starts the program. When no display is named it prints one line on stderr and exits with 1;
 * otherwise it builds the QApplication, names it, shows the main window and returns the event
 * loop's exit code.
 */
#include "shell/startup.h"

#include "shell/platform.h"
#include "ui/frmmain.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace orv {
namespace {

// Qt aborts with a long message when it finds no display; say it in one line instead.
bool displayAvailable() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    // A variable set to an empty string counts as unset.
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

} // namespace

int runProgram(int argc, char* argv[]) {
    if (!displayAvailable()) {
        std::fputs("kestra-orvalin: no graphical display found (DISPLAY and WAYLAND_DISPLAY are "
                   "not set); start it from a desktop session.\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    // Set before anything opens the settings, since the store's file on Linux is named from the
    // organization and application names.
    QApplication::setApplicationName(QStringLiteral("kestra-orvalin"));
    QApplication::setOrganizationName(QStringLiteral("Kestra Orvalin"));
    QApplication::setApplicationVersion(QStringLiteral("1.25"));

    auto* main = new frmMain;
    main->show();
    return app.exec();
}

} // namespace orv
