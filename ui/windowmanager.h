#pragma once

#include <QPointer>

class frmDisplay;
class frmExitScreen;
class frmMain;
class frmSave;
class QWidget;

namespace orv {

struct SignProfile;

// The one owner of the program's windows: it creates them, finds them and closes them, so no
// window holds another or looks one up. Who owns what:
// - the main window is created at start-up and deletes itself when closed; while a reading is
//   on screen it is hidden, never closed, so its inputs survive;
// - the reading window is created by the first Generate after start-up or after Back and
//   deletes itself when closed, by Back or otherwise; once the main window is first drawn, one
//   is built ahead, hidden and not yet loaded, for the first Generate to take;
// - the report window and the about box live for one modal run over the window that opened
//   them, on the stack of the command that opened them;
// - the exit screen is created on the way out and deletes itself when closed;
// - whatever is still loaded when the run ends goes in deleteAll().
// A window counts as loaded from its construction until it is closed.
class WindowManager final {
public:
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // The loaded windows, or nullptr.
    frmMain* mainWindow() const;
    frmDisplay* readingWindow() const;
    frmSave* reportWindow() const;
    frmExitScreen* exitScreen() const;

    // Start-up: a new main window, not yet shown.
    frmMain* createMainWindow();
    // Generate: puts the profile on the loaded reading window (a new one when none is), hides
    // the main window and shows the reading.
    void showReading(const SignProfile* profile);
    // Builds the reading window ahead, while the user types: building it and making it with the
    // window system were a large part of what Generate kept the user waiting for. It stays
    // hidden and does not count as loaded until Generate takes it. Does nothing while one is
    // loaded or built already.
    void prepareReadingWindow();
    // Back: shows the main window again as the user left it.
    void showMainWindow();
    // Print: the report of the current reading, modal over the window given.
    void runReportWindow(QWidget* over);
    // About: the about box, modal over the window given.
    void runAboutBox(QWidget* over);
    // The way out: the exit screen, created when not loaded, shown modeless on top. Does
    // nothing while the program is ending.
    void showExitScreen();

    // Closes every loaded window once, for EndProgram; false when it is already doing so (a
    // window it closes asked to end the program again).
    bool closeAll();
    bool isClosingAll() const { return closingAll_; }
    // Deletes every window still loaded, hidden ones included, at the end of the run.
    void deleteAll();

    // Each window announces itself when it is built and when it closes.
    void track(frmMain* window);
    void track(frmDisplay* window);
    void track(frmSave* window);
    void track(frmExitScreen* window);
    void forget(const QWidget* window);

private:
    WindowManager();
    friend WindowManager& windows();

    QPointer<frmMain> main_;
    QPointer<frmDisplay> reading_;
    QPointer<frmDisplay> ahead_;
    QPointer<frmSave> report_;
    QPointer<frmExitScreen> exit_;
    bool closingAll_ = false;
};

// The program's window manager.
WindowManager& windows();

} // namespace orv
