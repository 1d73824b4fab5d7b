#include "app/warmup.h"

#include "ui/windowstyle.h"

#include <QFontDatabase>
#include <QImageReader>

#if ORVALIN_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace orv {

StartupWarmup::StartupWarmup() : worker_([this] { run(); }) {}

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
}

} // namespace orv
