#include "app/startup.h"

#include "app/activation.h"
#include "app/commandline.h"
#include "app/console.h"
#include "app/fileopenfilter.h"
#include "app/handover.h"
#include "app/singleinstance.h"
#include "app/warmup.h"
#include "platform/endprogram.h"
#include "platform/platform.h"
#include "platform/programinfo.h"
#include "platform/translation.h"
#include "platform/updatereminder.h"
#include "ui/controls/deferredicons.h"
#include "ui/controls/programicon.h"
#include "ui/windows/frmdisplay.h"
#include "ui/windows/frmmain.h"
#include "ui/windows/opencommand.h"
#include "ui/windows/windowmanager.h"

#include <QApplication>
#include <QPointer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <optional>
#include <utility>

namespace orv {
namespace {

void nameTheProgram() {
    // The settings store is keyed by these: ~/.config/Kestra Orvalin/ on Linux, the
    // current user's registry on Windows.
    QCoreApplication::setApplicationName(QStringLiteral("kestra-orvalin"));
    QCoreApplication::setOrganizationName(QStringLiteral("Kestra Orvalin"));
    QCoreApplication::setApplicationVersion(programVersion());
}

void setApplicationNames() {
    nameTheProgram();
    // Everything the program says from here on is in the desktop's language where it can be.
    installTranslations(desktopLanguages());
}

QStringList rawArguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// Qt aborts with a long message when it finds no display; say it in one line instead. A
// platform named on the line (-platform offscreen) may need none, so Qt is left to judge it.
bool displayAvailable(int argc, char* argv[]) {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY") ||
           namesPlatform(rawArguments(argc, argv));
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return true;
#endif
}

// --help and --version must answer without a display, so they are handled before the
// windowing toolkit starts, unless there is no console to answer on.
std::optional<int> answerOnTerminal(int argc, char* argv[]) {
    const CommandLine line = parseCommandLine(rawArguments(argc, argv));
    if (line.action != CommandLine::Action::Help && line.action != CommandLine::Action::Version)
        return std::nullopt;
    // The texts name the program, so the application object comes first.
    const auto answer = [&] {
        return line.action == CommandLine::Action::Help ? helpText() : versionText();
    };
    if (!standardOutputReachable()) {
        // Started from the desktop on Windows: there is no console to print to.
        QApplication app(argc, argv);
        setApplicationNames();
        showMessage(nullptr, answer().trimmed(), MessageIcon::Information);
        return 0;
    }
    QCoreApplication core(argc, argv);
    setApplicationNames();
    std::fputs(answer().toLocal8Bit().constData(), stdout);
    return 0;
}

enum class EarlyHandOver { NotTried, Taken, NotTaken };

// A later start given a reading hands it over before the toolkit starts, so that it ends in about
// the time it takes to load: the running copy does all the showing. NotTried when there is no
// reading or no copy running (claimed here, the lock is simply kept for the rest of the start).
EarlyHandOver handOverBeforeTheToolkit(int argc, char* argv[]) {
    const CommandLine line = parseCommandLine(withoutToolkitOptions(rawArguments(argc, argv)));
    if (line.action != CommandLine::Action::Run || line.readingPath.isEmpty())
        return EarlyHandOver::NotTried;
    nameTheProgram();
    const QString folder = defaultInstanceFolder();
    if (claimSingleInstance(folder) != InstanceClaim::AlreadyRunning)
        return EarlyHandOver::NotTried;
    return handReadingToRunningCopy(folder, {line.readingPath, desktopActivationToken()})
               ? EarlyHandOver::Taken
               : EarlyHandOver::NotTaken;
}

void bringOfferForward(frmMain* main) {
    // An odd draw shows the co-branding offer, an even one the full-branding offer.
    main->bringOfferForward(platform().randomBetween(1, 6) % 2 == 1);
}

// A reading that arrived while start-up was still short of the main window.
QString& readingBeforeMainWindow() {
    static QString path;
    return path;
}

// The window the user sees (the reading, or the main window when Generate refused the
// values) is raised and given the focus; on Wayland, where the compositor allows it, with the
// token the later start passed on.
void bringForward(const WindowManager& windows, const QByteArray& token) {
    useActivationToken(token);
    QWidget* shown = windows.readingWindow();
    if (!shown || !shown->isVisible())
        shown = windows.mainWindow();
    if (!shown || !shown->isVisible())
        return;
    shown->setWindowState(shown->windowState() & ~Qt::WindowMinimized);
    shown->raise();
    shown->activateWindow();
}

// A reading handed over by a later start, or given by the desktop's file-open event: opened
// whole or not at all, once control is back in the event loop, and then brought forward. Declined
// while the program is ending, or while a modal window (the report, a message, a dialog) waits for
// the user, so nothing changes under it.
bool takeReading(const WindowManager& windows, const HandOver& handOver) {
    if (windows.isClosingAll() || windows.exitScreen())
        return false;
    frmMain* main = windows.mainWindow();
    if (!main) {
        readingBeforeMainWindow() = handOver.path;
        return true;
    }
    if (QApplication::activeModalWidget())
        return false;
    QMetaObject::invokeMethod(
        main,
        [&windows, main = QPointer<frmMain>(main), handOver] {
            if (!main)
                return;
            OpenHandedOverReading(windows, main, handOver.path);
            bringForward(windows, handOver.token);
        },
        Qt::QueuedConnection);
    return true;
}

} // namespace

frmMain* startProgram(WindowManager& windows, const StartOptions& options) {
    const QString folder =
        options.instanceFolder.isEmpty() ? defaultInstanceFolder() : options.instanceFolder;
    readingBeforeMainWindow().clear();
    const auto readyToShow = [&options] {
        if (options.beforeFirstWindow)
            options.beforeFirstWindow();
    };
    const InstanceClaim claim = claimSingleInstance(folder);
    if (claim == InstanceClaim::AlreadyRunning) {
        // A reading given to this start is for the running copy, which opens it and comes
        // forward; this start then ends without a word. Without a reading, or when the
        // running copy does not take it, the running copy is left alone.
        if (options.readingPath.isEmpty() ||
            !handReadingToRunningCopy(folder, {options.readingPath, desktopActivationToken()})) {
            readyToShow();
            showMessage(
                nullptr,
                QCoreApplication::translate("orv::Startup", "Application is already running"),
                MessageIcon::Information);
        }
        EndProgram();
        return nullptr;
    }
    // From here on readings can arrive, even while the reminder waits for its answer. They
    // are taken only while this manager lives.
    const ReadingTaker take = [owner = QPointer<WindowManager>(&windows)](const HandOver& given) {
        return owner && takeReading(*owner, given);
    };
    if (claim == InstanceClaim::Claimed)
        startReadingReceiver(folder, take);
    installFileOpenFilter(take);
    readyToShow();

    UpdateReminder();

    // The main window centres itself the first time it is shown.
    frmMain* main = windows.createMainWindow();
    main->show();
    bringOfferForward(main);

    // One that arrived meanwhile came later than the command line's.
    const QString reading = readingBeforeMainWindow().isEmpty()
                                ? options.readingPath
                                : std::exchange(readingBeforeMainWindow(), QString());
    if (!reading.isEmpty())
        OpenSavedReadingFile(main, reading);
    return main;
}

int runProgram(int argc, char* argv[]) {
#if defined(SIGXFSZ)
    // A file-size limit then fails the write like a full disk, which a save reports and the
    // lock survives, instead of killing the program mid-save.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    if (const auto answered = answerOnTerminal(argc, argv))
        return *answered;
    if (!displayAvailable(argc, argv)) {
        // An application object only for the catalogue the lines are said in.
        QCoreApplication core(argc, argv);
        setApplicationNames();
        // A mistake on the line is the reason to give, whether or not there is a display.
        const CommandLine line = parseCommandLine(withoutToolkitOptions(rawArguments(argc, argv)));
        if (line.action == CommandLine::Action::Error) {
            std::fprintf(stderr, "kestra-orvalin: %s\n", line.message.toLocal8Bit().constData());
            return 2;
        }
        const QString said = QCoreApplication::translate(
            "orv::Startup", "kestra-orvalin: no graphical display found (DISPLAY and "
                            "WAYLAND_DISPLAY are not set); start it from a desktop session.");
        std::fputs(qPrintable(said + QLatin1Char('\n')), stderr);
        return 1;
    }
    const EarlyHandOver early = handOverBeforeTheToolkit(argc, argv);
    if (early == EarlyHandOver::Taken)
        return 0;
    std::future<void> fontConfiguration = readFontConfiguration();
    QApplication app(argc, argv);
    // Declared after the application, so that however this function ends they are waited for
    // before it goes.
    std::future<void> fonts = prepareFonts(std::move(fontConfiguration));
    std::future<void> imagePlugins;
    setApplicationNames();
    // Lets the desktop match the running program to its menu entry and icon.
    QGuiApplication::setDesktopFileName(applicationId());
    // Message boxes shown before any window (one copy only, the reminder) carry it too.
    QApplication::setWindowIcon(programWindowIcon());
    QApplication::setStyle(style::withDeferredOverflowIcons(QApplication::style()));
    // Only EndProgram ends the run: the exit screen must be able to appear after the reading
    // window closes while the main window is hidden.
    QApplication::setQuitOnLastWindowClosed(false);

    // The toolkit has taken its own options out of the arguments by now.
    const CommandLine line = parseCommandLine(QCoreApplication::arguments());
    if (line.action == CommandLine::Action::Error) {
        std::fprintf(stderr, "kestra-orvalin: %s\n", line.message.toLocal8Bit().constData());
        return 2;
    }

    // Every window of the run is made by this manager, and goes with it.
    WindowManager windows;
    const auto fontsReady = [&] {
        fonts.wait();
        // Not before: on two cores they would slow the fonts the window is waiting for.
        imagePlugins = wakeImagePlugins();
    };
    // A second copy has ended before the event loop, which it must then not enter.
    // A reading the running copy did not take is not offered to it a second time.
    const QString reading = early == EarlyHandOver::NotTaken ? QString() : line.readingPath;
    const bool running = startProgram(windows, {QString(), reading, fontsReady}) != nullptr;
    const int code = running ? app.exec() : 0;

    // Windows still loaded (hidden ones included) go before the application object does.
    windows.deleteAll();
    releaseSingleInstance();
    return code;
}

} // namespace orv
