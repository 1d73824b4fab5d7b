#pragma once

#include <QString>

namespace orv {

// One running copy per user. The claim is a lock file held for the life of the process; the
// system frees it when the process ends, however it ends. It lives in the instance folder,
// beside the socket through which a later start hands over a reading.

// The name of the program's own folder in the runtime or the cache folder.
inline constexpr QLatin1String kInstanceFolderName("kestra-orvalin");

// The instance folder: a folder of the program's own in the user's runtime folder when that is
// theirs alone, else one under the home folder's cache, made on first use. Empty when neither
// can be had; the program then runs unguarded rather than trust a folder others can write.
QString defaultInstanceFolder();

// The same choice between two candidates: the runtime folder is used only as it is, and the
// program's folder is made in it (mode 0700) when missing; the fallback is the program's folder
// itself, made the same way. Whatever else is found at the program's folder's place is cleared
// first (see clearPlace), so every start chooses the same folder.
QString chooseInstanceFolder(const QString& runtimeFolder, const QString& fallbackFolder);

// Whether path is a real folder (not a link) that belongs to this user and that nobody else
// may enter or write (mode 0700).
bool isPrivateFolder(const QString& path);

QString instanceLockPath(const QString& folder);

enum class InstanceClaim {
    Claimed,        // this process is now the running copy (or already was)
    AlreadyRunning, // another live process holds the lock
    Unavailable,    // no private folder, or no lock could be made there: carry on unguarded
};

// Claims the lock in folder, which must be private. A lock left behind by a copy that crashed
// or was killed is taken over, and anything else at the lock's place is cleared first; a lock
// held by a live copy is never considered stale, however old it is. Unavailable is said in one
// line on standard error.
InstanceClaim claimSingleInstance(const QString& folder);

// Lets the claim and the hand-over socket go (at the end of the run, or between starts in one
// test process).
void releaseSingleInstance();

} // namespace orv
