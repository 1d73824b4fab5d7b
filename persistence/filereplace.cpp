#include "persistence/filereplace.h"

#include <QFile>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace orv {

#if defined(Q_OS_UNIX)
namespace {

// The number of links followed before giving up, as the system itself does.
constexpr int kMaxLinks = 40;

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray nameOf(const QByteArray& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

struct Target {
    QByteArray path;
    QString refusal;
};

// Follows the links at the chosen path to the file that is to be replaced. Someone who can
// plant a link (in a shared folder, or in one of the user's folders that they own) could
// otherwise aim the save at any file the user may write.
Target resolveTarget(QByteArray path) {
    const uid_t me = ::geteuid();
    for (int hops = 0; hops < kMaxLinks; ++hops) {
        struct stat link {};
        if (::lstat(path.constData(), &link) != 0 || !S_ISLNK(link.st_mode))
            return {path, {}};
        const QByteArray folder = folderOf(path);
        struct stat dir {};
        if (::stat(folder.constData(), &dir) != 0)
            return {{}, systemReason(errno)};
        if (link.st_uid != me)
            return {{}, QStringLiteral("It is a symbolic link that belongs to another user.")};
        if (dir.st_uid != me)
            return {{},
                    QStringLiteral("It is a symbolic link in a folder that belongs to another "
                                   "user.")};
        QByteArray target(qsizetype(link.st_size) + 1, '\0');
        const ssize_t n = ::readlink(path.constData(), target.data(), std::size_t(target.size()));
        if (n < 0)
            return {{}, systemReason(errno)};
        // A link that changed length since it was looked at is being changed under us.
        if (n >= target.size())
            return {{}, systemReason(EAGAIN)};
        target.truncate(n);
        path = target.startsWith('/') ? target : folder + '/' + target;
    }
    return {{}, systemReason(ELOOP)};
}

// Returns an error number, or 0.
int writeAt(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    std::size_t left = std::size_t(bytes.size());
    off_t offset = 0;
    while (left > 0) {
        const ssize_t n = ::pwrite(fd, data, left, offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        // A write that takes nothing and names no error would loop for ever.
        if (n == 0)
            return EIO;
        data += n;
        offset += n;
        left -= std::size_t(n);
    }
    return 0;
}

// The temporary file beside the target: removed unless it has taken the target's place.
class TemporaryFile {
public:
    ~TemporaryFile() {
        if (fd_ >= 0)
            ::close(fd_);
        if (!path_.isEmpty())
            ::unlink(path_.constData());
    }

    // Returns an error number, or 0.
    int create(const QByteArray& folder, mode_t mode) {
        path_ = folder + "/.orv-XXXXXX";
        fd_ = ::mkstemp(path_.data());
        if (fd_ < 0) {
            const int error = errno;
            path_.clear();
            return error;
        }
        return ::fchmod(fd_, mode) == 0 ? 0 : errno;
    }

    int writeAll(const QByteArray& bytes) { return writeAt(fd_, bytes); }

    // Errors that a delayed write (a quota on a network disk, a failing disk) reports only
    // here are caught before the file is put in place.
    int flushAndClose() {
        const bool synced = ::fsync(fd_) == 0 || errno == EINVAL;
        const int syncError = synced ? 0 : errno;
        const int closed = ::close(fd_);
        const int closeError = closed == 0 ? 0 : errno;
        fd_ = -1;
        return syncError ? syncError : closeError;
    }

    int moveTo(const QByteArray& target) {
        if (::rename(path_.constData(), target.constData()) != 0)
            return errno;
        path_.clear();
        return 0;
    }

private:
    int fd_ = -1;
    QByteArray path_;
};

int readWhole(int fd, off_t size, QByteArray& into) {
    into = QByteArray(qsizetype(size), '\0');
    qsizetype done = 0;
    while (done < into.size()) {
        const ssize_t n = ::pread(fd, into.data() + done, std::size_t(into.size() - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            break;
        done += n;
    }
    into.truncate(done);
    return 0;
}

// Writes new bytes over the existing file at target itself. Used only where the folder takes
// no new file but the file may be written, as an editor would; the earlier bytes are held in
// memory and put back when any step fails, since no temporary copy can keep them safe.
int overwriteInPlace(const QByteArray& target, const QByteArray& bytes) {
    // Saved readings are tiny; anything this large is not one worth holding in memory.
    constexpr off_t kLargestKept = 16 * 1024 * 1024;
    const int fd = ::open(target.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return errno;
    struct stat file {};
    int error = ::fstat(fd, &file) == 0 ? 0 : errno;
    if (!error && !S_ISREG(file.st_mode))
        error = EISDIR;
    if (!error && file.st_size > kLargestKept)
        error = EFBIG;
    QByteArray earlier;
    if (!error)
        error = readWhole(fd, file.st_size, earlier);
    if (error) {
        ::close(fd);
        return error;
    }
    error = writeAt(fd, bytes);
    if (!error && ::ftruncate(fd, off_t(bytes.size())) != 0)
        error = errno;
    if (!error && ::fsync(fd) != 0 && errno != EINVAL)
        error = errno;
    if (error) {
        writeAt(fd, earlier);
        ::ftruncate(fd, off_t(earlier.size()));
        ::fsync(fd);
    }
    if (::close(fd) != 0 && !error)
        error = errno;
    return error;
}

// True when the folder refused a new file although the file to replace is there to write.
bool folderRefusesButFileExists(int error, const QByteArray& target) {
    struct stat file {};
    return (error == EACCES || error == EPERM) && ::lstat(target.constData(), &file) == 0 &&
           S_ISREG(file.st_mode);
}

mode_t newFileMode(const QByteArray& target) {
    struct stat existing {};
    if (::stat(target.constData(), &existing) == 0)
        return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

QString replaceFileContents(const QString& path, const QByteArray& bytes) {
    const Target target = resolveTarget(QFile::encodeName(path));
    if (!target.refusal.isEmpty())
        return target.refusal;
    if (nameOf(target.path).isEmpty())
        return systemReason(EISDIR);
    TemporaryFile temporary;
    int error = temporary.create(folderOf(target.path), newFileMode(target.path));
    if (folderRefusesButFileExists(error, target.path)) {
        const int inPlace = overwriteInPlace(target.path, bytes);
        return inPlace ? systemReason(inPlace) : QString();
    }
    if (!error)
        error = temporary.writeAll(bytes);
    if (!error)
        error = temporary.flushAndClose();
    if (!error)
        error = temporary.moveTo(target.path);
    if (error)
        return systemReason(error);
    // The new name is on the disk only once the folder is; a failure here no longer
    // endangers the earlier file, so it is not reported.
    const QByteArray folder = folderOf(target.path);
    if (const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

#else

QString replaceFileContents(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // The save file's own commit ignores a failed flush, so both are checked here first.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        QString reason = file.errorString();
        if (reason.isEmpty())
            reason = QStringLiteral("The file could not be written completely.");
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

#endif

} // namespace orv
