#pragma once

#include <QString>
#include <QStringList>

namespace orv {

// What the command line asks for: run (optionally opening one saved reading), or answer on the
// terminal and stop.
struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    QString readingPath; // absolute; empty when none was given
    QString message;     // what an Error prints
};

// The first argument is the program itself. Toolkit options are expected to have been taken
// out already, except in a first look for --help and --version before the toolkit starts.
CommandLine parseCommandLine(const QStringList& arguments);

// The arguments without the toolkit's own options (-platform offscreen, -style=fusion and the
// like), for reading the line before the toolkit has started and taken them out itself.
QStringList withoutToolkitOptions(const QStringList& arguments);

// Whether the line names a platform plugin, which may need no display at all.
bool namesPlatform(const QStringList& arguments);

// The texts --help and --version print.
QString helpText();
QString versionText();

} // namespace orv
