#pragma once

#include <QByteArray>
#include <QString>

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
QString replaceFileContents(const QString& path, const QByteArray& bytes);

} // namespace orv
