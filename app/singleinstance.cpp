#include "app/singleinstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <memory>

namespace orv {
namespace {

struct Claim {
    QString path;
    std::unique_ptr<QLockFile> lock;
};

Claim& heldClaim() {
    static Claim claim;
    return claim;
}

} // namespace

QString defaultInstanceLockPath() {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    // There the runtime location is the home or settings folder; the temporary folder is the
    // user's own and the better place for a "running" mark.
    const QString folder = QDir::tempPath();
#else
    // The runtime folder is per user and emptied at log-out, the right home for a "running" mark.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
#endif
    return QDir(folder).filePath(QStringLiteral("kestra-orvalin.lock"));
}

InstanceClaim claimSingleInstance(const QString& lockPath) {
    Claim& held = heldClaim();
    if (held.lock && held.path == lockPath)
        return InstanceClaim::Claimed;
    releaseSingleInstance();

    QDir().mkpath(QFileInfo(lockPath).absolutePath());
    auto lock = std::make_unique<QLockFile>(lockPath);
    // Age alone must never make a live copy's lock look stale (the default would after 30 s);
    // a dead owner is still recognised by its process id and the lock taken over.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        held = {lockPath, std::move(lock)};
        return InstanceClaim::Claimed;
    }
    if (lock->error() == QLockFile::LockFailedError) {
        // tryLock only takes over a dead owner's lock when it can read it; one left empty or
        // torn by a crash mid-write is cleared here when its owner cannot be named.
        qint64 pid = 0;
        QString host;
        QString app;
        if (!lock->getLockInfo(&pid, &host, &app) && lock->removeStaleLockFile() &&
            lock->tryLock(0)) {
            held = {lockPath, std::move(lock)};
            return InstanceClaim::Claimed;
        }
        if (lock->error() == QLockFile::LockFailedError)
            return InstanceClaim::AlreadyRunning;
    }
    return InstanceClaim::Unavailable;
}

void releaseSingleInstance() {
    Claim& held = heldClaim();
    if (held.lock)
        held.lock->unlock();
    held = {};
}

} // namespace orv
