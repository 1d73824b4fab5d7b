/*
 * Drives the main, reading and exit-screen windows through a WindowManager, as the user would, by
 * clicking buttons, triggering menu actions and closing windows. Each test starts with a main
 * window shown. settle() delivers pending deferred deletions, so QPointer checks see closed
 * windows as gone. The fake platform's quitCount and messages show whether the program ended and
 * whether anything was asked.
 */
#include "uitestutil.h"

#include "platform/endprogram.h"
#include "support/fakeplatform.h"
#include "support/printers.h"
#include "ui/windows/frmdisplay.h"
#include "ui/windows/frmexitscreen.h"
#include "ui/windows/frmmain.h"
#include "ui/windows/windowmanager.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

// Every way out of the main and reading windows, as the user takes them.
namespace {

class ExitPathTest : public ::testing::Test {
protected:
    FakePlatform fake;
    orv::WindowManager windows;
    // A QPointer becomes null when its window is deleted, which is how the tests tell that a close
    // destroyed the main window.
    QPointer<frmMain> main;

    void SetUp() override {
        main = windows.createMainWindow();
        main->show();
    }
    // Only DeferredDelete events are delivered, so windows scheduled with deleteLater are
    // destroyed before the checks run.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    template <typename T> T* find(QWidget* window, const char* name) {
        auto* found = window->findChild<T*>(QLatin1String(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    // Generate a reading, so the main window hides behind the reading window.
    frmDisplay* showReading() {
        find<QLineEdit>(main, "txtName")->setText(QStringLiteral("Ann"));
        find<QPushButton>(main, "cmdStavemancy")->click();
        EXPECT_TRUE(fake.messages.isEmpty()) << fake.messageTexts().join('|').toStdString();
        return windows.readingWindow();
    }
    bool exitScreenShown() const {
        return windows.exitScreen() && windows.exitScreen()->isVisible();
    }
};

TEST_F(ExitPathTest, EveryCloseOfTheMainWindowLeadsToTheExitScreen) {
    const std::pair<const char*, std::function<void(frmMain*)>> paths[] = {
        {"Exit button", [this](frmMain* w) { find<QPushButton>(w, "cmdExit")->click(); }},
        {"File > Exit", [this](frmMain* w) { find<QAction>(w, "mnuExit")->trigger(); }},
        {"close box", [](frmMain* w) { w->close(); }},
    };
    for (const auto& [what, leave] : paths) {
        // Each path after the first needs a new main window, because the previous path destroyed
        // it.
        if (!main) {
            main = windows.createMainWindow();
            main->show();
        }
        leave(main);
        settle();
        EXPECT_TRUE(exitScreenShown()) << what;
        EXPECT_FALSE(windows.mainWindow()) << what;
        EXPECT_FALSE(main) << what;
        EXPECT_EQ(fake.quitCount, 0) << what << ": the program is still running";
        EXPECT_TRUE(fake.messages.isEmpty()) << what << ": no question is asked";
        // The exit screen this path opened is deleted before the next path begins.
        delete windows.exitScreen();
    }
}

TEST_F(ExitPathTest, BackReturnsToTheMainWindowWithoutTheExitScreen) {
    for (const char* how : {"cmdBack", "mnuFileBack"}) {
        frmDisplay* reading = showReading();
        ASSERT_TRUE(reading);
        ASSERT_FALSE(main->isVisible());
        if (qstrcmp(how, "cmdBack") == 0)
            find<QPushButton>(reading, how)->click();
        else
            find<QAction>(reading, how)->trigger();
        settle();
        EXPECT_FALSE(windows.readingWindow()) << how;
        EXPECT_TRUE(main->isVisible()) << how;
        EXPECT_EQ(find<QLineEdit>(main, "txtName")->text(), QStringLiteral("Ann"));
        EXPECT_FALSE(windows.exitScreen()) << how;
    }
}

TEST_F(ExitPathTest, ClosingTheReadingLeadsToTheExitScreenAndItsCloseEndsEverything) {
    frmDisplay* reading = showReading();
    ASSERT_TRUE(reading);
    reading->close();
    settle();
    EXPECT_FALSE(windows.readingWindow());
    EXPECT_TRUE(exitScreenShown());
    ASSERT_TRUE(main);
    EXPECT_FALSE(main->isVisible()) << "the main window stays hidden";

    windows.exitScreen()->close();
    settle();
    EXPECT_EQ(fake.quitCount, 1);
    EXPECT_FALSE(main) << "the hidden main window is closed too";
    EXPECT_FALSE(windows.mainWindow());
    EXPECT_FALSE(windows.exitScreen()) << "ending does not bring the exit screen back";
}

TEST_F(ExitPathTest, AReadingWindowBuiltAheadGoesQuietlyWhenTheProgramEnds) {
    // The fixture's main window is replaced by a fresh one before the reading built ahead is
    // looked up.
    delete main.data();
    main = windows.createMainWindow();
    main->show();
    const QPointer<frmDisplay> ahead = uitest::readingBuiltAhead();
    ASSERT_TRUE(ahead);

    find<QPushButton>(main, "cmdExit")->click();
    settle();
    ASSERT_TRUE(exitScreenShown());
    windows.exitScreen()->close();
    settle();
    EXPECT_EQ(fake.quitCount, 1);
    // The reading built ahead is never shown, yet ending the program still destroys it.
    EXPECT_FALSE(ahead) << "closed with every other window";
    EXPECT_FALSE(windows.exitScreen()) << "its close does not bring the exit screen back";
}

} // namespace
