#pragma once

namespace orv {

// The program's entry: checks for a display, starts the application and runs it to the end.
int runProgram(int argc, char* argv[]);

} // namespace orv
