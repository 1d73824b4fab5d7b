#pragma once

class QString;
class frmMain;

namespace orv {

// The main window's Open command: asks for a saved reading, puts its values into the main
// window's inputs and runs Generate.
void OpenSavedReadingCommand(frmMain* mainWindow);

// The same, for a file already chosen (from the command line, say).
void OpenSavedReadingFile(frmMain* mainWindow, const QString& path);

} // namespace orv
