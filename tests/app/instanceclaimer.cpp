#include "app/singleinstance.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

// A start cut down to its claim, for the race tests. It waits until its start barrier (fd 3)
// opens (a barrier opens when its last writer closes it), then either
// - with the folder alone: claims it once, writes one letter for what it got to fd 4 and holds
//   what it won until its end barrier (fd 5) opens; or
// - with a number of turns: that many times claims the folder and, when it gets it, marks it as
//   in use by a file only one may create, then lets go again; it writes "claims overlaps" to
//   fd 4, the overlaps being the turns it found the mark of another holder.
namespace {

void waitForBarrier(int fd) {
    char byte = 0;
    while (::read(fd, &byte, 1) < 0 && errno == EINTR) {
    }
}

bool report(const QByteArray& text) {
    const bool written = ::write(4, text.constData(), size_t(text.size())) == text.size();
    ::close(4);
    return written;
}

int claimAndHold(const QString& folder) {
    const orv::InstanceClaim claim = orv::claimSingleInstance(folder);
    const char got = claim == orv::InstanceClaim::Claimed          ? 'C'
                     : claim == orv::InstanceClaim::AlreadyRunning ? 'R'
                                                                   : 'U';
    if (!report(QByteArray(1, got)))
        return 3;
    waitForBarrier(5);
    orv::releaseSingleInstance();
    return 0;
}

int takeTurns(const QString& folder, int turns) {
    const QByteArray mark = QFile::encodeName(QDir(folder).filePath(QStringLiteral("in-use")));
    int claims = 0;
    int overlaps = 0;
    for (int turn = 0; turn < turns; ++turn) {
        if (orv::claimSingleInstance(folder) != orv::InstanceClaim::Claimed)
            continue;
        ++claims;
        const int fd = ::open(mark.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            ++overlaps;
        } else {
            // Held a moment, so that a second holder has the time to show.
            ::usleep(500);
            ::close(fd);
            ::unlink(mark.constData());
        }
        orv::releaseSingleInstance();
    }
    return report(QByteArray::number(claims) + ' ' + QByteArray::number(overlaps) + '\n') ? 0 : 3;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2 && argc != 3)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    waitForBarrier(3);
    return argc == 2 ? claimAndHold(folder) : takeTurns(folder, std::atoi(argv[2]));
}
