/*
 * Checks and clears the program's own places on Unix. lstat is used throughout, so a symbolic link
 * is judged as itself, never by its target. fits decides whether what is found can stay;
 * clearPlace removes what does not fit and moves aside a folder it cannot remove. Each step is
 * reported on standard error through say, with described naming what was found. On other systems
 * fitsPlace only tests whether something exists, and clearPlace does nothing.
 */
#include "platform/ownplaces.h"

#include <QFile>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orv {

#if defined(Q_OS_UNIX)
namespace {

// Ownership is compared with the effective user id. A folder must be exactly 0700, so 0750 or
// 01700 fails. A socket never fits, so clearPlace always removes what lies at a socket's place.
bool fits(const struct stat& status, PlaceKind kind) {
    const bool mine = status.st_uid == ::geteuid();
    switch (kind) {
    case PlaceKind::Folder:
        return S_ISDIR(status.st_mode) && mine && (status.st_mode & 07777) == S_IRWXU;
    case PlaceKind::File:
        // A second name would make the program's writes land in someone's other file.
        return S_ISREG(status.st_mode) && mine && status.st_nlink == 1;
    case PlaceKind::Socket:
        return false;
    }
    return false;
}

QByteArray described(const struct stat& status, PlaceKind kind) {
    const bool mine = status.st_uid == ::geteuid();
    // Links and special files are named before folders and plain files; since lstat was used, a
    // link to a folder is called a link.
    if (S_ISLNK(status.st_mode))
        return "a symbolic link";
    if (S_ISFIFO(status.st_mode))
        return "a pipe";
    if (S_ISSOCK(status.st_mode))
        return "a socket";
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return "a device";
    if (S_ISDIR(status.st_mode) && kind != PlaceKind::Folder)
        return "a folder";
    // A folder of the user's that failed fits had the wrong mode, such as 0755.
    if (S_ISDIR(status.st_mode))
        return mine ? "a folder others may enter" : "a folder of another user";
    if (S_ISREG(status.st_mode) && !mine)
        return "a file of another user";
    if (S_ISREG(status.st_mode) && status.st_nlink > 1)
        return "a file with another name (a hard link)";
    return "a file";
}

void say(const QByteArray& line) {
    std::fprintf(stderr, "kestra-orvalin: %s\n", line.constData());
}

// A folder may hold someone's files: it is moved aside under a free name beside it, never
// emptied.
bool moveAside(const QByteArray& path, QByteArray* movedTo) {
    // Tries "path.moved-1" through "path.moved-99" and takes the first free name; when all are
    // taken it returns false with errno set to EEXIST.
    for (int n = 1; n <= 99; ++n) {
        const QByteArray to = path + ".moved-" + QByteArray::number(n);
#if defined(RENAME_NOREPLACE)
        // With RENAME_NOREPLACE, the check and the rename are one step, so an existing name is not
        // overwritten; EEXIST moves on to the next number.
        if (::renameat2(AT_FDCWD, path.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) ==
            0) {
            *movedTo = to;
            return true;
        }
        if (errno == EEXIST)
            continue;
        // File systems without the flag take the plain rename below.
        if (errno != EINVAL && errno != ENOSYS)
            return false;
#endif
        struct stat taken {};
        // lstat does not follow links, so a name held even by a dangling link is skipped.
        if (::lstat(to.constData(), &taken) == 0)
            continue;
        if (::rename(path.constData(), to.constData()) != 0)
            return false;
        *movedTo = to;
        return true;
    }
    errno = EEXIST;
    return false;
}

} // namespace

// Nothing at the path, or a failed lstat, gives false.
bool fitsPlace(const QString& path, PlaceKind kind) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && fits(status, kind);
}

bool clearPlace(const QString& path, PlaceKind kind) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0) {
        // An empty place is fine, since the program makes what it keeps there.
        if (errno == ENOENT)
            return true;
        say("cannot look at " + name + ": " + std::strerror(errno));
        return false;
    }
    if (fits(status, kind))
        return true;
    const QByteArray what = described(status, kind);
    // Only an empty folder can be removed; when rmdir reports ENOTEMPTY or EEXIST, the folder is
    // moved aside instead, and any other error falls through to the failure line.
    if (S_ISDIR(status.st_mode)) {
        if (::rmdir(name.constData()) == 0) {
            say("removed " + what + " found at " + name + ", one of the program's own places");
            return true;
        }
        QByteArray movedTo;
        if ((errno == ENOTEMPTY || errno == EEXIST) && moveAside(name, &movedTo)) {
            say("moved " + what + " found at " + name + ", one of the program's own places, to " +
                movedTo);
            return true;
        }
    } else if (::unlink(name.constData()) == 0) {
        // A copy that was killed leaves its socket behind; that is no news.
        if (!(kind == PlaceKind::Socket && S_ISSOCK(status.st_mode)))
            say("removed " + what + " found at " + name + ", one of the program's own places");
        return true;
    }
    // errno here comes from whichever rmdir, rename or unlink failed last.
    say("cannot clear " + what + " found at " + name +
        ", one of the program's own places: " + std::strerror(errno));
    return false;
}

#else

bool fitsPlace(const QString& path, PlaceKind kind) {
    Q_UNUSED(kind);
    return QFile::exists(path);
}

bool clearPlace(const QString& path, PlaceKind kind) {
    Q_UNUSED(path);
    Q_UNUSED(kind);
    return true;
}

#endif

} // namespace orv
