#include "app/warmup.h"

#include "ui/windowstyle.h"

#include <QFontDatabase>
#include <QImageReader>

#if ORVALIN_HAS_SESSION_BUS
#include <QDBusConnection>
#include <QThread>
#endif

#if ORVALIN_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace orv {

#if ORVALIN_HAS_SESSION_BUS
namespace {

void connectSessionBus() {
    // The toolkit's accessibility bridge, woken by the window's first label, connects to the
    // session bus and the main thread waits for it. Where there is no bus, the search for one
    // forks the whole process, which costs more the larger the process has grown, and makes
    // every page written before it fault again. Made now, while the process is small and the
    // main thread connects to the display, the connection is ready when the bridge asks.
    // Headless platforms (the tests' offscreen one) have no bridge to serve.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.startsWith("offscreen") || platform.startsWith("minimal"))
        return;
    QDBusConnection::sessionBus();
}

} // namespace
#endif

StartupWarmup::StartupWarmup() : worker_([this] { run(); }) {
#if ORVALIN_HAS_SESSION_BUS
    // The toolkit takes the first thread that calls it for the main thread, so this one calls
    // it before the bus thread can.
    QThread::currentThread();
    busWorker_ = std::thread(connectSessionBus);
#endif
}

StartupWarmup::~StartupWarmup() {
    finish();
}

void StartupWarmup::run() {
#if ORVALIN_HAS_FONTCONFIG
    // The toolkit later asks the same library for the same configuration and finds it loaded.
    FcInit();
#endif
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return applicationReady_ || abandoned_; });
        if (abandoned_)
            return;
    }
    // Both are safe from any thread, and what they fill is shared with the main thread.
    QFontDatabase::families();
    style::verdanaFamily();
    {
        const std::lock_guard lock(mutex_);
        fontsReady_ = true;
    }
    changed_.notify_all();
    QImageReader::supportedImageFormats();
}

void StartupWarmup::applicationReady() {
    {
        const std::lock_guard lock(mutex_);
        applicationReady_ = true;
    }
    changed_.notify_all();
}

void StartupWarmup::waitForFonts() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return fontsReady_ || abandoned_; });
}

void StartupWarmup::finish() {
    {
        const std::lock_guard lock(mutex_);
        if (!applicationReady_)
            abandoned_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable())
        worker_.join();
    if (busWorker_.joinable())
        busWorker_.join();
}

} // namespace orv
