#pragma once

class QString;
class frmMain;

namespace orv {

class WindowManager;

// The main window's Open command: asks for a saved reading, puts its values into the main
// window's inputs and runs Generate.
void OpenSavedReadingCommand(frmMain* mainWindow);

// The same, for a file already chosen (from the command line, say).
void OpenSavedReadingFile(frmMain* mainWindow, const QString& path);

// A reading handed in from outside (a later start, the desktop) while the user may have another
// on screen: it is checked as Generate checks typed values before anything changes, then either
// replaces the inputs and the reading whole, or is refused with the message Generate would give
// and leaves every window, input and report as they were. The windows are the manager's.
void OpenHandedOverReading(const WindowManager& windows, frmMain* mainWindow, const QString& path);

} // namespace orv
