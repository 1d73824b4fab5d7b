#include "app/singleinstance.h"

#include "app/handover.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <memory>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orv {
namespace {

struct Claim {
    QString folder;
    std::unique_ptr<QLockFile> lock;
};

Claim& heldClaim() {
    static Claim claim;
    return claim;
}

// Anything at the lock's place that is not a plain file cannot be a live copy's lock: a link, a
// pipe or a socket goes, and so does an empty folder. A folder with something in it may hold
// the user's own files; it is left alone and the lock cannot be made.
bool clearNonLock(const QString& lockPath) {
    const QFileInfo at(lockPath);
    if (at.isSymLink())
        return QFile::remove(lockPath);
    if (at.isDir())
        return QDir().rmdir(lockPath);
    if (at.exists() && !at.isFile())
        return QFile::remove(lockPath);
    return true;
}

void makePrivateFolder(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
#ifdef Q_OS_WIN
    QDir().mkpath(path);
#else
    // Made closed from the start, so nobody can slip anything in before it is checked.
    ::mkdir(QFile::encodeName(path).constData(), S_IRWXU);
#endif
}

} // namespace

bool isPrivateFolder(const QString& path) {
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return false;
#ifdef Q_OS_WIN
    // The folders offered here sit in the user's profile, which other users cannot open.
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
#else
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    return S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
           (status.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO)) == S_IRWXU;
#endif
}

QString chooseInstanceFolder(const QString& runtimeFolder, const QString& fallbackFolder) {
    // The runtime folder is the system's to make and to set up; it is never created or changed.
    if (isPrivateFolder(runtimeFolder))
        return QDir::cleanPath(runtimeFolder);
    if (fallbackFolder.isEmpty() || !QDir::isAbsolutePath(fallbackFolder))
        return {};
    makePrivateFolder(fallbackFolder);
    // One that exists already with other rights or another owner is not put right: someone
    // else may have left a lock in it while it was open.
    return isPrivateFolder(fallbackFolder) ? QDir::cleanPath(fallbackFolder) : QString();
}

QString defaultInstanceFolder() {
#ifdef Q_OS_WIN
    const QString runtime;
    const QString cache = QDir::tempPath();
#else
    // Not QStandardPaths: when this folder is unusable it falls back to one under /tmp that
    // another user can make first.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
#endif
    if (cache.isEmpty())
        return chooseInstanceFolder(runtime, {});
    return chooseInstanceFolder(runtime, QDir(cache).filePath(QStringLiteral("kestra-orvalin")));
}

QString instanceLockPath(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("kestra-orvalin.lock"));
}

InstanceClaim claimSingleInstance(const QString& folder) {
    Claim& held = heldClaim();
    if (held.lock && held.folder == folder)
        return InstanceClaim::Claimed;
    releaseSingleInstance();

    if (!isPrivateFolder(folder))
        return InstanceClaim::Unavailable;
    const QString lockPath = instanceLockPath(folder);
    if (!clearNonLock(lockPath))
        return InstanceClaim::Unavailable;

    auto lock = std::make_unique<QLockFile>(lockPath);
    // Age alone must never make a live copy's lock look stale (the default would after 30 s).
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        held = {folder, std::move(lock)};
        return InstanceClaim::Claimed;
    }
    if (lock->error() != QLockFile::LockFailedError)
        return InstanceClaim::Unavailable;
    // A live copy keeps its lock file locked with the system for as long as it runs, so a file
    // that nobody holds is left over - by a killed copy, or torn or garbled, whatever it says -
    // and is taken over; the removal itself fails while a live copy holds the file.
    if (lock->removeStaleLockFile() && lock->tryLock(0)) {
        held = {folder, std::move(lock)};
        return InstanceClaim::Claimed;
    }
    return lock->error() == QLockFile::LockFailedError ? InstanceClaim::AlreadyRunning
                                                       : InstanceClaim::Unavailable;
}

void releaseSingleInstance() {
    stopReadingReceiver();
    Claim& held = heldClaim();
    if (held.lock)
        held.lock->unlock();
    held = {};
}

} // namespace orv
