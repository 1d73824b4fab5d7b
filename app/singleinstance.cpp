#include "app/singleinstance.h"

#include "app/handover.h"
#include "platform/ownplaces.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>
#include <memory>

#ifdef Q_OS_WIN
#include <QLockFile>
#else
#include <QCoreApplication>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orv {
namespace {

void sayUnguarded(const QString& why) {
    std::fprintf(stderr, "kestra-orvalin: running without the one-copy guard: %s\n",
                 qPrintable(why));
}

#ifdef Q_OS_WIN
// The system keeps a lock file opened by a live copy from being removed, so a file that can be
// removed is left over and is taken over.
class HeldLock {
public:
    InstanceClaim take(const QString& path) {
        auto lock = std::make_unique<QLockFile>(path);
        // Age alone must never make a live copy's lock look stale (the default would after 30 s).
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0)) {
            if (lock->error() != QLockFile::LockFailedError)
                return InstanceClaim::Unavailable;
            if (!lock->removeStaleLockFile() || !lock->tryLock(0))
                return lock->error() == QLockFile::LockFailedError ? InstanceClaim::AlreadyRunning
                                                                   : InstanceClaim::Unavailable;
        }
        lock_ = std::move(lock);
        return InstanceClaim::Claimed;
    }
    bool held() const { return lock_ != nullptr; }
    void release() {
        if (lock_)
            lock_->unlock();
        lock_.reset();
    }

private:
    std::unique_ptr<QLockFile> lock_;
};
#else
// The lock is a file the running copy holds a system lock on for as long as it runs; the system
// lets the lock go when the process ends, however it ends. A file left by a dead copy is not
// removed to be taken over - removing races with a start that has just opened it, and let two
// copies in - it is simply locked again. The one file removed is the running copy's own, while
// it still holds it, so a start that locked a file no longer at the lock's place tries again.
class HeldLock {
public:
    HeldLock() = default;
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    ~HeldLock() { release(); }

    InstanceClaim take(const QString& path) {
        const QByteArray name = QFile::encodeName(path);
        // Each round clears what cannot be a lock; one planted again and again, or a start that
        // loses the file to an ending copy, is given a few rounds.
        for (int attempt = 0; attempt < 16; ++attempt) {
            if (!clearPlace(path, PlaceKind::File))
                return InstanceClaim::Unavailable;
            // Never through a link, and never waiting on a pipe planted since.
            const int fd =
                ::open(name.constData(),
                       O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
            if (fd < 0) {
                if (errno == ELOOP || errno == EISDIR || errno == ENXIO || errno == EEXIST)
                    continue;
                sayUnguarded(QStringLiteral("cannot make the lock %1: %2")
                                 .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
                return InstanceClaim::Unavailable;
            }
            // Only a plain file of the user's with no other name is written; anything else
            // slipped in since the place was cleared goes in the next round.
            struct stat opened = {};
            if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) ||
                opened.st_uid != ::geteuid() || opened.st_nlink != 1) {
                ::close(fd);
                continue;
            }
            if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                const bool busy = errno == EWOULDBLOCK;
                ::close(fd);
                if (busy)
                    return InstanceClaim::AlreadyRunning;
                sayUnguarded(QStringLiteral("cannot lock %1").arg(path));
                return InstanceClaim::Unavailable;
            }
            if (!isAt(fd, name)) {
                ::close(fd);
                continue;
            }
            fd_ = fd;
            path_ = name;
            describeHolder();
            return InstanceClaim::Claimed;
        }
        sayUnguarded(QStringLiteral("the lock's place %1 keeps changing").arg(path));
        return InstanceClaim::Unavailable;
    }
    bool held() const { return fd_ >= 0; }
    void release() {
        if (fd_ < 0)
            return;
        // Removed while still held, so no start can lock this file and think itself alone.
        if (isAt(fd_, path_))
            ::unlink(path_.constData());
        ::close(fd_);
        fd_ = -1;
        path_.clear();
    }

private:
    // Whether the file open as fd is the one at path now.
    static bool isAt(int fd, const QByteArray& path) {
        struct stat opened = {};
        struct stat there = {};
        return ::fstat(fd, &opened) == 0 && ::lstat(path.constData(), &there) == 0 &&
               opened.st_dev == there.st_dev && opened.st_ino == there.st_ino;
    }

    // Who holds the lock, for a person looking: the process id, the program and the machine.
    void describeHolder() const {
        const QByteArray text = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                                QCoreApplication::applicationName().toUtf8() + '\n' +
                                QSysInfo::machineHostName().toUtf8() + '\n';
        // What it says is for people only: the lock holds whether or not it is written.
        if (::ftruncate(fd_, 0) == 0) {
            [[maybe_unused]] const ssize_t written =
                ::pwrite(fd_, text.constData(), size_t(text.size()), 0);
        }
    }

    int fd_ = -1;
    QByteArray path_;
};
#endif

struct Claim {
    QString folder;
    HeldLock lock;
};

Claim& heldClaim() {
    static Claim claim;
    return claim;
}

// The program's folder at path, cleared of whatever else was there and made closed from the
// start, so nobody can slip anything in before it is checked.
QString makePrivateFolder(const QString& path) {
    if (!clearPlace(path, PlaceKind::Folder))
        return {};
#ifdef Q_OS_WIN
    QDir().mkpath(path);
#else
    ::mkdir(QFile::encodeName(path).constData(), S_IRWXU);
#endif
    return isPrivateFolder(path) ? QDir::cleanPath(path) : QString();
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
    // The program keeps to a folder of its own inside it.
    if (isPrivateFolder(runtimeFolder)) {
        const QString own =
            makePrivateFolder(QDir(QDir::cleanPath(runtimeFolder)).filePath(kInstanceFolderName));
        if (!own.isEmpty())
            return own;
    }
    if (fallbackFolder.isEmpty() || !QDir::isAbsolutePath(fallbackFolder))
        return {};
    QDir().mkpath(QFileInfo(fallbackFolder).absolutePath());
    // A place others may write (a cache folder open to all) can hold a folder of theirs that
    // cannot be moved; it is refused then.
    return makePrivateFolder(fallbackFolder);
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
    return chooseInstanceFolder(runtime, QDir(cache).filePath(kInstanceFolderName));
}

QString instanceLockPath(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("kestra-orvalin.lock"));
}

InstanceClaim claimSingleInstance(const QString& folder) {
    Claim& held = heldClaim();
    if (held.lock.held() && held.folder == folder)
        return InstanceClaim::Claimed;
    releaseSingleInstance();

    if (!isPrivateFolder(folder)) {
        sayUnguarded(folder.isEmpty()
                         ? QStringLiteral("no folder of the user's alone could be had")
                         : QStringLiteral("%1 is not a folder of the user's alone").arg(folder));
        return InstanceClaim::Unavailable;
    }
    const InstanceClaim claim = held.lock.take(instanceLockPath(folder));
    if (claim == InstanceClaim::Claimed)
        held.folder = folder;
    return claim;
}

void releaseSingleInstance() {
    stopReadingReceiver();
    Claim& held = heldClaim();
    held.lock.release();
    held.folder.clear();
}

} // namespace orv
