#pragma once

#include <QByteArray>
#include <QString>

#if defined(Q_OS_UNIX)
#include <sys/types.h>
#endif

namespace orv {

// Puts bytes in place of the file at path, or leaves that file exactly as it was and returns
// why not: every write, the flush to the disk and the closing are checked before the new file
// takes the old one's place. Returns an empty string on success.
//
// A symbolic link at path is followed only when the link and the folder it lies in belong to
// the user; a link planted by someone else is refused rather than written through.
//
// In a folder that takes no new file, an existing file the user may write is written in place,
// and put back as it was if that fails.
//
// The new bytes are written where no name shows them until they are complete. A save killed
// half-way may leave a hidden temporary by a name only this function makes; the next save into
// that folder removes those whose save has died.
QString replaceFileContents(const QString& path, const QByteArray& bytes);

#if defined(Q_OS_UNIX)
// The calls a save makes that some file systems refuse (vfat, exFAT and some network shares
// take no owner and no mode bits); tests put failing ones in their place.
struct SaveSystemCalls {
    int (*changeMode)(int fd, mode_t mode);
    int (*changeOwner)(int fd, uid_t owner, gid_t group);
    // Whether to try a file with no name first (Linux's O_TMPFILE).
    bool unnamedFirst;
};
SaveSystemCalls& saveSystemCalls();
#endif

} // namespace orv
