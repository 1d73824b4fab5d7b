#include "persistence/filereplace.h"

#include <QCoreApplication>
#include <QFile>

#if defined(Q_OS_UNIX)
#include <QRandomGenerator>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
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
            return {
                {},
                QCoreApplication::translate("orv::SavedReading",
                                            "It is a symbolic link that belongs to another user.")};
        if (dir.st_uid != me)
            return {{},
                    QCoreApplication::translate(
                        "orv::SavedReading",
                        "It is a symbolic link in a folder that belongs to another "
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

// Temporaries are named by this prefix and ten letters or digits. Versions before it named
// them by ".orv-" and six, left them behind when killed and never locked them.
constexpr char kTemporaryPrefix[] = ".orv-save-";
constexpr int kTemporaryLetters = 10;
constexpr char kOlderPrefix[] = ".orv-";
constexpr int kOlderLetters = 6;
// Saved readings are a few dozen bytes; a larger file by such a name is not a save's.
constexpr off_t kLargestTemporary = 64 * 1024;

bool endsInLetters(const QByteArray& name, qsizetype from, int count) {
    if (name.size() != from + count)
        return false;
    for (qsizetype i = from; i < name.size(); ++i) {
        const char c = name.at(i);
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

bool isTemporaryName(const QByteArray& name) {
    if (name.startsWith(kTemporaryPrefix))
        return endsInLetters(name, qsizetype(sizeof kTemporaryPrefix) - 1, kTemporaryLetters);
    return name.startsWith(kOlderPrefix) &&
           endsInLetters(name, qsizetype(sizeof kOlderPrefix) - 1, kOlderLetters);
}

QByteArray temporaryName() {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name(kTemporaryPrefix);
    for (int i = 0; i < kTemporaryLetters; ++i)
        name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
    return name;
}

// A save holds a lock on its temporary for as long as it runs, so one that nobody holds was
// left by a save that died. Only the user's own small plain files by such names are touched.
void removeDeadTemporaries(const QByteArray& folder) {
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return;
    const int at = ::dirfd(dir);
    const uid_t me = ::geteuid();
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (!isTemporaryName(name))
            continue;
        const int fd = ::openat(at, name.constData(),
                                O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
        if (fd < 0)
            continue;
        struct stat opened {};
        struct stat named {};
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == me &&
            opened.st_size <= kLargestTemporary && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(at, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
            ::unlinkat(at, name.constData(), 0);
        ::close(fd);
    }
    ::closedir(dir);
}

// While a temporary has a name, a request to end the program (SIGTERM at logout, SIGINT, SIGHUP
// when the terminal goes) waits until the save has put it in place or removed it, so the
// temporary never outlives its save; the signal then takes its usual course. Only SIGKILL, or
// the power going, can still end a save there (the next save in the folder clears what it
// left). The program's other threads would take a signal blocked in this one alone, so the
// whole process's handling changes, for the few system calls it lasts.
class TerminationDeferred {
public:
    TerminationDeferred() {
        pending() = 0;
        struct sigaction deferring {};
        deferring.sa_handler = &TerminationDeferred::remember;
        sigemptyset(&deferring.sa_mask);
        for (std::size_t i = 0; i < kSignals.size(); ++i) {
            struct sigaction current {};
            // A signal someone else handles or ignores is left to them.
            changed_[i] = ::sigaction(kSignals[i], nullptr, &current) == 0 &&
                          current.sa_handler == SIG_DFL &&
                          ::sigaction(kSignals[i], &deferring, nullptr) == 0;
        }
    }
    ~TerminationDeferred() {
        struct sigaction usual {};
        usual.sa_handler = SIG_DFL;
        sigemptyset(&usual.sa_mask);
        for (std::size_t i = 0; i < kSignals.size(); ++i)
            if (changed_[i])
                ::sigaction(kSignals[i], &usual, nullptr);
        if (const int signal = pending())
            ::raise(signal);
    }
    TerminationDeferred(const TerminationDeferred&) = delete;
    TerminationDeferred& operator=(const TerminationDeferred&) = delete;

private:
    static constexpr std::array<int, 4> kSignals = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};
    static volatile std::sig_atomic_t& pending() {
        static volatile std::sig_atomic_t signal = 0;
        return signal;
    }
    static void remember(int signal) { pending() = signal; }

    std::array<bool, kSignals.size()> changed_ = {};
};

// The new file beside the target, locked from its making until it has taken the target's
// place; removed if it never does.
class TemporaryFile {
public:
    ~TemporaryFile() {
        if (!path_.isEmpty())
            ::unlink(path_.constData());
        if (fd_ >= 0)
            ::close(fd_);
        // Only now that no name is left may the program end.
        deferred_.reset();
    }

    // Returns an error number, or 0.
    int create(const QByteArray& folder, mode_t mode) {
        folder_ = folder;
        if (saveSystemCalls().unnamedFirst && createUnnamed(mode))
            return 0;
        return createNamed(mode);
    }

    // Settings the old file had that the new one should keep. File systems without owners or
    // mode bits refuse them; the new file then has what that folder gives every new file.
    void keepOwnerAndMode(const QByteArray& target) {
        struct stat existing {};
        struct stat fresh {};
        if (::stat(target.constData(), &existing) != 0 || ::fstat(fd_, &fresh) != 0)
            return;
        // Before the mode: a change of owner clears the set-id bits.
        if (existing.st_uid != fresh.st_uid || existing.st_gid != fresh.st_gid)
            saveSystemCalls().changeOwner(fd_, existing.st_uid, existing.st_gid);
        saveSystemCalls().changeMode(fd_, existing.st_mode & 07777);
    }

    int writeAll(const QByteArray& bytes) { return writeAt(fd_, bytes); }

    // Errors that a delayed write (a quota on a network disk, a failing disk) reports only
    // here are caught before the file is put in place.
    int flush() { return ::fsync(fd_) == 0 || errno == EINVAL ? 0 : errno; }

    int moveTo(const QByteArray& target) {
        if (path_.isEmpty()) {
            // A new file takes its name in one step, with no temporary name at all.
            if (linkUnnamedAs(target) == 0) {
                ::close(fd_);
                fd_ = -1;
                return 0;
            }
            // Named only now that it is complete, so a save killed before this leaves nothing.
            if (const int error = linkUnnamed())
                return error;
        }
        if (::rename(path_.constData(), target.constData()) != 0)
            return errno;
        // The bytes reached the disk at the flush; closing now only gives up the lock.
        path_.clear();
        ::close(fd_);
        fd_ = -1;
        deferred_.reset();
        return 0;
    }

private:
    // A file with no name in the folder: a save killed while writing it leaves nothing.
    bool createUnnamed(mode_t mode) {
#if defined(O_TMPFILE)
        fd_ = ::open(folder_.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (fd_ < 0)
            return false;
        ::flock(fd_, LOCK_EX);
        return true;
#else
        Q_UNUSED(mode);
        return false;
#endif
    }

    int createNamed(mode_t mode) {
        deferred_.emplace();
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray path = folder_ + '/' + temporaryName();
            const int fd = ::open(path.constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
            if (fd < 0 && errno == EEXIST)
                continue;
            if (fd < 0)
                return errno;
            // Another save may have taken it for a dead one's between its making and the lock.
            struct stat locked {};
            if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &locked) == 0 && locked.st_nlink == 0) {
                ::close(fd);
                continue;
            }
            fd_ = fd;
            path_ = path;
            return 0;
        }
        return EEXIST;
    }

    // Gives the file with no name the name path, which must be free; an error number, or 0.
    int linkUnnamedAs(const QByteArray& path) {
#if defined(AT_EMPTY_PATH)
        // The empty path needs a privilege; the descriptor's entry under /proc does not.
        if (::linkat(fd_, "", AT_FDCWD, path.constData(), AT_EMPTY_PATH) == 0 ||
            ::linkat(AT_FDCWD, "/proc/self/fd/" + QByteArray::number(fd_), AT_FDCWD,
                     path.constData(), AT_SYMLINK_FOLLOW) == 0)
            return 0;
        return errno;
#else
        Q_UNUSED(path);
        return ENOSYS;
#endif
    }

    // A link cannot replace a name, so the file takes a fresh temporary name first and is
    // then renamed over the target.
    int linkUnnamed() {
        deferred_.emplace();
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray path = folder_ + '/' + temporaryName();
            const int error = linkUnnamedAs(path);
            if (error == 0) {
                path_ = path;
                return 0;
            }
            if (error != EEXIST)
                return error;
        }
        return EEXIST;
    }

    int fd_ = -1;
    QByteArray folder_;
    QByteArray path_;
    std::optional<TerminationDeferred> deferred_;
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
        // Putting the earlier bytes back is all that can be done; the first error is told.
        writeAt(fd, earlier);
        [[maybe_unused]] const int truncated = ::ftruncate(fd, off_t(earlier.size()));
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

} // namespace

SaveSystemCalls& saveSystemCalls() {
    static SaveSystemCalls calls{::fchmod, ::fchown, true};
    return calls;
}

QString replaceFileContents(const QString& path, const QByteArray& bytes) {
    const Target target = resolveTarget(QFile::encodeName(path));
    if (!target.refusal.isEmpty())
        return target.refusal;
    if (nameOf(target.path).isEmpty())
        return systemReason(EISDIR);
    const QByteArray folder = folderOf(target.path);
    removeDeadTemporaries(folder);
    TemporaryFile temporary;
    // Created as any new file is (the user's umask applies); an earlier file's mode then
    // replaces that where the file system allows it.
    int error = temporary.create(folder, 0666);
    if (folderRefusesButFileExists(error, target.path)) {
        const int inPlace = overwriteInPlace(target.path, bytes);
        return inPlace ? systemReason(inPlace) : QString();
    }
    if (!error) {
        temporary.keepOwnerAndMode(target.path);
        error = temporary.writeAll(bytes);
    }
    if (!error)
        error = temporary.flush();
    if (!error)
        error = temporary.moveTo(target.path);
    if (error)
        return systemReason(error);
    // The new name is on the disk only once the folder is; a failure here no longer
    // endangers the earlier file, so it is not reported.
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
            reason = QCoreApplication::translate("orv::SavedReading",
                                                 "The file could not be written completely.");
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

#endif

} // namespace orv
