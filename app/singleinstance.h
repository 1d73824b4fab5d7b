#pragma once

#include <QString>

namespace orv {

// One running copy per user. The claim is a lock file in the user's runtime folder, held for
// the life of the process; the system frees it when the process ends, however it ends.
QString defaultInstanceLockPath();

enum class InstanceClaim {
    Claimed,        // this process is now the running copy (or already was)
    AlreadyRunning, // another live process holds the lock
    Unavailable,    // the lock could not be made (no folder, no rights): carry on unguarded
};

// Claims the lock at lockPath. A lock left behind by a copy that crashed or was killed is taken
// over; a lock held by a live copy is never considered stale, however old it is.
InstanceClaim claimSingleInstance(const QString& lockPath);

// Lets the claim go (at the end of the run, or between starts in one test process).
void releaseSingleInstance();

} // namespace orv
