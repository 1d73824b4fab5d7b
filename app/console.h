#pragma once

namespace orv {

// Whether text written to standard output reaches anyone. Always so on Linux and macOS; a
// Windows program built for the desktop that was started from Explorer, a shortcut or a
// command prompt has no console, and only output redirected to a file or a pipe is kept.
bool standardOutputReachable();

} // namespace orv
