#pragma once

#include "platform/endprogram.h"

#include <QObject>

class frmDisplay;
class frmExitScreen;
class frmMain;
class QWidget;

namespace orv {

struct SignProfile;

// The one owner of the program's windows: it creates them, finds them and closes them, so no
// window holds another or looks one up. Start-up makes one and keeps it for the whole run; the
// windows it makes are given it. Who owns what:
// - the main window is created at start-up and deletes itself when closed; while a reading is
//   on screen it is hidden, never closed, so its inputs survive;
// - the reading window is created by the first Generate after start-up or after Back and
//   deletes itself when closed, by Back or otherwise; once the main window is first drawn, one
//   is built ahead, hidden and not yet loaded, for the first Generate to take;
// - the report window and the about box live for one modal run over the window that opened
//   them, on the stack of the command that opened them;
// - the exit screen is created on the way out and deletes itself when closed;
// - whatever is still loaded when the manager goes is deleted with it.
// A window counts as loaded from its creation until it is destroyed, or until Back closes it.
class WindowManager final : public QObject {
    Q_OBJECT
public:
    // Installs the window closer EndProgram calls for as long as this manager lives.
    WindowManager();
    ~WindowManager() override;
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // The loaded windows, or nullptr.
    frmMain* mainWindow() const { return main_; }
    frmDisplay* readingWindow() const { return reading_; }
    frmExitScreen* exitScreen() const { return exit_; }

    // Start-up: a new main window, not yet shown. Unless told to skip it, the reading window is
    // built ahead once the main window is first drawn (see prepareReadingWindow).
    enum class ReadingAhead { Build, Skip };
    frmMain* createMainWindow(ReadingAhead ahead = ReadingAhead::Build);
    // Generate: puts the profile on the loaded reading window (a new one when none is), hides
    // the main window and shows the reading.
    void showReading(const SignProfile* profile);
    // Builds the reading window ahead, while the user types: building it and making it with the
    // window system were a large part of what Generate kept the user waiting for. It stays
    // hidden and does not count as loaded until Generate takes it. Does nothing while one is
    // loaded or built already.
    void prepareReadingWindow();
    // Back: shows the main window again as the user left it and closes the reading window.
    void backToMainWindow();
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

private:
    // Every window made here is let go of when it is destroyed.
    template <typename Window> Window* own(Window* window);
    void letGo(const QObject* window);

    frmMain* main_ = nullptr;
    frmDisplay* reading_ = nullptr;
    frmDisplay* ahead_ = nullptr;
    frmExitScreen* exit_ = nullptr;
    bool closingAll_ = false;
    WindowCloser previousCloser_;
};

} // namespace orv
