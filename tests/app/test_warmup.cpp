#include "app/warmup.h"
#include "handover/handovermodule.h"
#include "platform/modules.h"
#include "print/printmodule.h"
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

// This test runs beside the program, so it finds the program's modules the way the program does.
TEST(ProgramModules, AreFoundBesideTheProgramAndNowhereElse) {
    EXPECT_NE(
        orv::programModuleEntry(QStringLiteral(ORVALIN_HANDOVER_MODULE), orv::handover::kEntryName),
        nullptr);
    const auto print = reinterpret_cast<orv::print::Entry>(
        orv::programModuleEntry(QStringLiteral(ORVALIN_PRINT_MODULE), orv::print::kEntryName));
    ASSERT_NE(print, nullptr);
    EXPECT_NE(print()->choosePrinter, nullptr);
    // A module that is not there, or a name it does not export, is no entry.
    EXPECT_EQ(orv::programModuleEntry(QStringLiteral("libkestra-orvalin-absent.so"), "entry"),
              nullptr);
    EXPECT_EQ(orv::programModuleEntry(QStringLiteral(ORVALIN_PRINT_MODULE), "not_exported"),
              nullptr);
    // Asking it for a name it lacks leaves the module loaded: its entry still answers.
    EXPECT_NE(print(), nullptr);
}

} // namespace
