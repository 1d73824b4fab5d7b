/*
 * Tests what a WindowManager deletes and when it lets go of its windows. Each test installs a
 * FakePlatform, whose quitCount shows whether quitting was asked for. QPointer handles turn null
 * as their widgets are destroyed, so they show what got deleted. flushDeletes runs the deletions
 * that were put off, and each check that depends on them comes after it.
 */
#include "uitestutil.h"

#include "platform/endprogram.h"
#include "support/fakeplatform.h"
#include "ui/windows/frmdisplay.h"
#include "ui/windows/frmexitscreen.h"
#include "ui/windows/frmmain.h"
#include "ui/windows/windowmanager.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

// What the window manager owns goes with it, whatever state the run ended in.
namespace {

using uitest::child;
using uitest::flushDeletes;

// Only parentless top-level widgets count, held as QPointer so a later check can see which of them
// were destroyed.
QList<QPointer<QWidget>> topLevelWindows() {
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parentWidget())
            windows.append(w);
    return windows;
}

// Fills the name field and clicks the button that builds and shows a reading, which hides the main
// window.
void generate(frmMain* main) {
    child<QLineEdit>(main, "txtName")->setText(QStringLiteral("Ann"));
    child<QPushButton>(main, "cmdStavemancy")->click();
}

TEST(WindowManager, DeletesTheWindowsItOwnsHiddenOnesIncludedWhenItGoes) {
    FakePlatform fake;
    struct Case {
        const char* state;
        std::function<void(orv::WindowManager&, frmMain*)> reach;
        // How many parentless top-level windows exist once the case's state is reached.
        int windows; // top-level windows made by then
    };
    // The cases run in order, each with a fresh manager; the counts rise as the reading window and
    // then the exit screen come to exist.
    const Case cases[] = {
        {"the main window alone", [](orv::WindowManager&, frmMain*) {}, 1},
        {"a reading built ahead, hidden",
         [](orv::WindowManager& windows, frmMain*) { windows.prepareReadingWindow(); }, 2},
        {"a reading on screen, the main window hidden",
         [](orv::WindowManager&, frmMain* main) { generate(main); }, 2},
        {"the exit screen over a hidden main window and a hidden reading",
         [](orv::WindowManager& windows, frmMain* main) {
             generate(main);
             windows.readingWindow()->hide();
             windows.showExitScreen();
         },
         3},
    };
    for (const Case& c : cases) {
        QList<QPointer<QWidget>> made;
        {
            // Scoped, so the manager is destroyed at the closing brace with the windows of that
            // state still alive.
            orv::WindowManager windows;
            // Skip keeps a reading from being built ahead, so the first case has exactly one
            // window and the second makes its reading only through prepareReadingWindow.
            frmMain* main = windows.createMainWindow(orv::WindowManager::ReadingAhead::Skip);
            main->show();
            c.reach(windows, main);
            made = topLevelWindows();
            EXPECT_EQ(made.size(), c.windows) << c.state;
        }
        // Deletion may be deferred, so the pointers are checked only after the pending deletes
        // have run.
        flushDeletes();
        for (const QPointer<QWidget>& window : made)
            EXPECT_FALSE(window) << c.state << ": left " << window->objectName().toStdString();
        EXPECT_TRUE(topLevelWindows().isEmpty()) << c.state;
        // Zero quits shows the windows were deleted outright rather than closed through the path
        // that ends the program.
        EXPECT_EQ(fake.quitCount, 0) << c.state << ": deleted, not closed";
    }
}

TEST(WindowManager, DeleteAllAlsoTakesTopLevelWindowsItDidNotMake) {
    FakePlatform fake;
    orv::WindowManager windows;
    const QPointer<frmMain> main = windows.createMainWindow();
    // Made outside the manager, yet deleteAll must destroy it too.
    const QPointer<QWidget> stray = new QWidget;
    stray->show();
    windows.deleteAll();
    EXPECT_FALSE(main);
    EXPECT_FALSE(stray);
    EXPECT_EQ(windows.mainWindow(), nullptr) << "it lets go of what it deleted";
}

TEST(WindowManager, LetsGoOfAWindowOnceItIsDestroyed) {
    FakePlatform fake;
    orv::WindowManager windows;
    frmMain* main = windows.createMainWindow();
    generate(main);
    ASSERT_NE(windows.readingWindow(), nullptr);
    // Deleting the window directly, without the manager's help, must still clear the manager's
    // pointer to it.
    delete windows.readingWindow();
    EXPECT_EQ(windows.readingWindow(), nullptr);
    // Closing the main window brings up the exit screen; the main window itself goes by a deferred
    // delete, so it is checked only after flushDeletes.
    main->close();
    EXPECT_NE(windows.exitScreen(), nullptr);
    flushDeletes();
    EXPECT_EQ(windows.mainWindow(), nullptr) << "gone once deleted after its close";
    delete windows.exitScreen();
    EXPECT_EQ(windows.exitScreen(), nullptr);
}

// EndProgram reaches the windows through a closer the live manager installs; one that has gone
// must not be called, and the manager it replaced takes over again.
TEST(WindowManager, EndProgramClosesTheWindowsOfTheManagerStillAlive) {
    FakePlatform fake;
    orv::WindowManager outer;
    const QPointer<frmMain> outerMain = outer.createMainWindow();
    outerMain->show();
    {
        orv::WindowManager inner;
        inner.createMainWindow()->show();
    }
    // The inner manager and its windows are gone, so the closer it installed must no longer be
    // used.
    flushDeletes();
    orv::EndProgram();
    flushDeletes();
    // One quit, routed through the outer manager's closer.
    EXPECT_EQ(fake.quitCount, 1);
    EXPECT_FALSE(outerMain) << "the outer manager's windows were closed";
}

} // namespace
