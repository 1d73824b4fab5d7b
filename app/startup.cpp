#include "app/startup.h"

#include "app/commandline.h"
#include "app/singleinstance.h"
#include "engine/imagecatalog.h"
#include "platform/modhelp.h"
#include "platform/platform.h"
#include "platform/updatereminder.h"
#include "ui/frmmain.h"
#include "ui/opencommand.h"
#include "ui/windowmanager.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace orv {
namespace {

// Qt aborts with a long message when it finds no display; say it in one line instead.
bool displayAvailable() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

void setApplicationNames() {
    // The settings store is keyed by these: ~/.config/Kestra Orvalin/ on Linux, the
    // current user's registry on Windows.
    QCoreApplication::setApplicationName(QStringLiteral("kestra-orvalin"));
    QCoreApplication::setOrganizationName(QStringLiteral("Kestra Orvalin"));
    QCoreApplication::setApplicationVersion(kProgramVersion);
}

QStringList rawArguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// --help and --version must answer without a display, so they are handled before the
// windowing toolkit starts.
std::optional<int> answerOnTerminal(int argc, char* argv[]) {
    const CommandLine line = parseCommandLine(rawArguments(argc, argv));
    if (line.action != CommandLine::Action::Help && line.action != CommandLine::Action::Version)
        return std::nullopt;
    QCoreApplication core(argc, argv);
    setApplicationNames();
    const QString text = line.action == CommandLine::Action::Help ? helpText() : versionText();
    std::fputs(text.toLocal8Bit().constData(), stdout);
    return 0;
}

void bringOfferForward(frmMain* main) {
    // An odd draw shows the co-branding offer, an even one the full-branding offer.
    main->bringOfferForward(platform().randomBetween(1, 6) % 2 == 1);
}

} // namespace

frmMain* startProgram(const StartOptions& options) {
    const QString folder =
        options.instanceFolder.isEmpty() ? defaultInstanceFolder() : options.instanceFolder;
    if (claimSingleInstance(folder) == InstanceClaim::AlreadyRunning) {
        // The running copy is left alone: not raised, not told anything.
        showMessage(nullptr, QStringLiteral("Application is already running"),
                    MessageIcon::Information);
        EndProgram();
        return nullptr;
    }

    UpdateReminder();

    // The main window centres itself the first time it is shown.
    frmMain* main = windows().createMainWindow();
    main->show();
    bringOfferForward(main);

    if (!options.readingPath.isEmpty())
        OpenSavedReadingFile(main, options.readingPath);
    return main;
}

int runProgram(int argc, char* argv[]) {
    if (const auto answered = answerOnTerminal(argc, argv))
        return *answered;
    if (!displayAvailable()) {
        std::fputs("kestra-orvalin: no graphical display found (DISPLAY and WAYLAND_DISPLAY are "
                   "not set); start it from a desktop session.\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    setApplicationNames();
    // Lets the desktop match the running program to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVALIN_APP_ID));
    // Message boxes shown before any window (one copy only, the reminder) carry it too.
    QApplication::setWindowIcon(programIcon());
    // Only EndProgram ends the run: the exit screen must be able to appear after the reading
    // window closes while the main window is hidden.
    QApplication::setQuitOnLastWindowClosed(false);

    // The toolkit has taken its own options out of the arguments by now.
    const CommandLine line = parseCommandLine(QCoreApplication::arguments());
    if (line.action == CommandLine::Action::Error) {
        std::fprintf(stderr, "kestra-orvalin: %s\n", line.message.toLocal8Bit().constData());
        return 2;
    }

    // A second copy has ended before the event loop, which it must then not enter.
    const bool running = startProgram({QString(), line.readingPath}) != nullptr;
    const int code = running ? app.exec() : 0;

    // Windows still loaded (hidden ones included) go before the application object does.
    windows().deleteAll();
    releaseSingleInstance();
    return code;
}

} // namespace orv
