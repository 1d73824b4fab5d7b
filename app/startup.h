#pragma once

#include <QString>

#include <functional>

class frmMain;

namespace orv {

class WindowManager;

struct StartOptions {
    QString instanceFolder; // where the lock goes; empty: the per-user default
    QString readingPath;    // a saved reading to open once the main window is up
    // Called before anything is shown or measured (the one-instance test, the hand-over and the
    // receiver's set-up come first): start-up waits there for fonts made ready on another thread.
    std::function<void()> beforeFirstWindow = {};
};

// The start-up sequence without the event loop: one-instance test, update reminder, main
// window, offer label. Returns the main window, or nullptr when another copy is running (the
// program has then been ended through EndProgram). The windows are made by the manager given,
// which must outlive the run; the main window deletes itself when closed.
frmMain* startProgram(WindowManager& windows, const StartOptions& options);

// The program's entry: answers --help and --version, checks for a display, starts the
// application and runs it to the end.
int runProgram(int argc, char* argv[]);

} // namespace orv
