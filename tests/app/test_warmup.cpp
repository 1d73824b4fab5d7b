#include "app/warmup.h"
#include "ui/controls/windowstyle.h"

#include <QFontDatabase>
#include <QImageReader>

#include <gtest/gtest.h>

#include <chrono>
#include <future>

namespace {

// Each case runs on a helper thread, so a warm-up that never lets go fails the case instead of
// hanging the suite.
template <typename Body> void finishesInTime(Body body) {
    auto done = std::async(std::launch::async, body);
    ASSERT_EQ(done.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    done.get();
}

TEST(StartupWarmup, ReadsTheFontConfigurationWithoutTheToolkit) {
    finishesInTime([] { orv::readFontConfiguration().get(); });
}

TEST(StartupWarmup, LeavesTheFontsReadyForTheMainThread) {
    finishesInTime([] { orv::prepareFonts(orv::readFontConfiguration()).get(); });
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
    EXPECT_TRUE(QFontDatabase::hasFamily(orv::style::verdanaFamily()));
}

TEST(StartupWarmup, WakesTheImagePlugins) {
    finishesInTime([] { orv::wakeImagePlugins().get(); });
    EXPECT_TRUE(QImageReader::supportedImageFormats().contains("png"));
}

} // namespace
