#pragma once

#include <functional>

namespace orv {

// Closes every window of the program and ends the process. Closing a window from inside it
// does not start it again.
void EndProgram();

// Closes the program's windows for EndProgram; returns false when it is already doing so, so
// a window closed on the way asking to end again changes nothing. The owner of the windows
// installs it and gets back the one it replaces, to put back when it goes; without one
// EndProgram only ends the process.
using WindowCloser = std::function<bool()>;
WindowCloser setWindowCloser(WindowCloser closer);

} // namespace orv
