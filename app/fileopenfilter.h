#pragma once

#include "app/handover.h"

namespace orv {

// Where the desktop hands a file to a running program with an event rather than a command line
// (a double-click in the macOS Finder, a document dropped on the Dock icon), the reading is
// taken as a hand-over from a later start is. Installed once on the application; a later call
// hands the readings to the new taker.
void installFileOpenFilter(ReadingTaker take);

} // namespace orv
