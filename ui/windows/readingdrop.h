#pragma once

class QWidget;

namespace orv {

class WindowManager;

// Lets a saved reading be dropped anywhere on window: on the main window it is opened as the
// Open command opens the file chosen in its dialog, over a reading as a reading handed over by a
// later start is. A drag of anything else that is a file (a name not ending in
// "orv", several files, a web address) is refused as it enters, so no control of the window
// takes it either.
void acceptReadingDrops(WindowManager& windows, QWidget* window);

} // namespace orv
