#pragma once

#include <QString>

namespace orv {

// What the program keeps at one of its own places: the instance folder, the one-copy lock and
// the hand-over socket in it, and the settings file and the lock beside it.
enum class PlaceKind {
    Folder, // a real folder of the user's that nobody else may enter (mode 0700)
    File,   // a plain file of the user's with no other name
    Socket, // made afresh by the running copy; whatever is there goes
};

// Makes the place at path fit for what the program keeps there, so that nothing found there (a
// pipe, a link, a hard link to another file, a folder, a file of another kind or owner) can
// block the program, turn its writing to another file or keep it from working. What does not
// fit is removed, or, being a folder with something in it, moved aside beside it under a new
// name; each says so in one line on standard error, save a socket at a socket's place, which a
// copy that was killed leaves. Returns false, having said why, when the place cannot be
// cleared. Nothing is done, and true returned, where the system has no such places (Windows).
bool clearPlace(const QString& path, PlaceKind kind);

// Whether what is at path fits a place of that kind as it is; false for nothing at all.
bool fitsPlace(const QString& path, PlaceKind kind);

} // namespace orv
