#include "app/warmup.h"
#include "ui/windowstyle.h"

#include <QFontDatabase>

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

TEST(StartupWarmup, EndsWhenTheApplicationNeverCame) {
    // A start that stops before the application object exists (a bad command line, no
    // display) must still be able to end.
    finishesInTime([] {
        orv::StartupWarmup warmup;
        warmup.finish();
        warmup.waitForFonts();
    });
}

TEST(StartupWarmup, LeavesTheFontsReadyForTheMainThread) {
    finishesInTime([] {
        orv::StartupWarmup warmup;
        warmup.applicationReady();
        warmup.waitForFonts();
        warmup.finish();
    });
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
    EXPECT_TRUE(QFontDatabase::hasFamily(orv::style::verdanaFamily()));
}

} // namespace
