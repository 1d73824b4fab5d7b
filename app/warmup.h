#pragma once

#include <future>

namespace orv {

// Start-up work done on a second core while the main thread connects to the display and builds
// the main window. Each is a task of its own, whose future ends it: one that is never waited
// for is waited for where its future goes.

// Reads the desktop's font configuration, the longest single step of start-up. It needs nothing
// from the toolkit, so it may start before the application object.
std::future<void> readFontConfiguration();

// Once the application object exists: fills the toolkit's list of fonts and settles the
// program's face, after the configuration given has been read. Text may be measured on the main
// thread once it is done.
std::future<void> prepareFonts(std::future<void> configuration);

// Wakes the image format plugins, which the toolkit loads all together for the first image it
// reads (the main window's details frame is drawn from one).
std::future<void> wakeImagePlugins();

} // namespace orv
