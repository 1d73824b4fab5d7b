#include "app/warmup.h"

#include "ui/controls/windowstyle.h"

#include <QFontDatabase>
#include <QImageReader>

#if ORVALIN_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace orv {

std::future<void> readFontConfiguration() {
#if ORVALIN_HAS_FONTCONFIG
    // The toolkit later asks the same library for the same configuration and finds it loaded.
    return std::async(std::launch::async, [] { FcInit(); });
#else
    std::promise<void> nothingToDo;
    nothingToDo.set_value();
    return nothingToDo.get_future();
#endif
}

std::future<void> prepareFonts(std::future<void> configuration) {
    return std::async(std::launch::async, [configuration = std::move(configuration)] {
        configuration.wait();
        // Both are safe from any thread, and what they fill is shared with the main thread.
        QFontDatabase::families();
        style::verdanaFamily();
    });
}

std::future<void> wakeImagePlugins() {
    return std::async(std::launch::async, [] { QImageReader::supportedImageFormats(); });
}

} // namespace orv
