#include "app/handover.h"

#include "handover/handovermodule.h"
#include "platform/modules.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QThread>

#include <algorithm>
#include <memory>

#ifndef Q_OS_WIN
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orv {
namespace {

// The file a later start creates in the private instance folder to wake the running copy.
QString bellPath(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("kestra-orvalin.bell"));
}

// The socket module, loaded the first time a hand-over needs it.
handover::HandOverSocket* socketModule() {
    return programModule<handover::HandOverSocket>(QStringLiteral(ORVALIN_HANDOVER_MODULE));
}

// Watches the instance folder for the bell and opens the socket the first time it rings.
class Doorbell final : public QObject {
public:
    Doorbell(const QString& folder, ReadingTaker take) : folder_(folder), take_(std::move(take)) {
        connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &Doorbell::check);
    }

    bool watch() {
        if (!watcher_.addPath(folder_))
            return false;
        // A later start may have rung between this copy's claim of the folder and now. A bell
        // older than this copy costs no more than opening the socket early.
        check();
        return true;
    }

    ~Doorbell() override {
        if (listening_)
            if (handover::HandOverSocket* module = socketModule())
                module->stopListening();
    }

private:
    void check() {
        // Whatever is at the bell's place rings, a link or a pipe too; it is removed, never
        // opened.
        const QFileInfo bell(bellPath(folder_));
        if (!bell.exists() && !bell.isSymLink())
            return;
        if (bell.isDir() && !bell.isSymLink())
            QDir().rmdir(bell.filePath());
        else
            QFile::remove(bell.filePath());
        if (listening_)
            return;
        handover::HandOverSocket* module = socketModule();
        listening_ = module && module->listen(handOverSocketName(folder_), take_);
    }

    QString folder_;
    ReadingTaker take_;
    QFileSystemWatcher watcher_;
    bool listening_ = false;
};

std::unique_ptr<Doorbell>& doorbell() {
    static std::unique_ptr<Doorbell> running;
    return running;
}

} // namespace

QString handOverSocketName(const QString& folder) {
#ifdef Q_OS_WIN
    // A named pipe, not a file: named after the user's folder so each user has their own.
    const QByteArray hash =
        QCryptographicHash::hash(QDir::cleanPath(folder).toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("kestra-orvalin-") + QString::fromLatin1(hash.toHex().left(32));
#else
    return QDir(folder).filePath(QStringLiteral("kestra-orvalin.socket"));
#endif
}

bool startReadingReceiver(const QString& folder, ReadingTaker take) {
    stopReadingReceiver();
    auto bell = std::make_unique<Doorbell>(folder, std::move(take));
    if (!bell->watch())
        return false;
    doorbell() = std::move(bell);
    return true;
}

void stopReadingReceiver() {
    doorbell().reset();
}

bool ringReadingReceiver(const QString& folder) {
#ifdef Q_OS_WIN
    QFile bell(bellPath(folder));
    return bell.open(QIODevice::WriteOnly);
#else
    const QByteArray path = QFile::encodeName(bellPath(folder));
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Made afresh: never written through a link, never waiting for a reader of a pipe.
        const int fd =
            ::open(path.constData(),
                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return true;
        }
        if (errno != EEXIST)
            break;
        struct stat status = {};
        if (::lstat(path.constData(), &status) != 0)
            continue; // heard and removed meanwhile
        if (S_ISREG(status.st_mode))
            return true; // rung already, not yet heard
        // A pipe, a link, a socket or a folder is no bell: it goes, so that the bell can ring.
        const bool removed = S_ISDIR(status.st_mode) ? ::rmdir(path.constData()) == 0
                                                     : ::unlink(path.constData()) == 0;
        if (!removed) {
            qWarning("kestra-orvalin: cannot hand the reading over: %s is not the bell and cannot "
                     "be removed (%s)",
                     path.constData(), std::strerror(errno));
            return false;
        }
    }
    qWarning("kestra-orvalin: cannot hand the reading over: the bell %s cannot be made (%s)",
             path.constData(), std::strerror(errno));
    return false;
#endif
}

bool handReadingToRunningCopy(const QString& folder, const QString& path, int waitMs) {
    const QByteArray message = QFile::encodeName(QFileInfo(path).absoluteFilePath()) + '\n';
    if (message.size() > handover::kMaxMessageBytes)
        return false;
    handover::HandOverSocket* module = socketModule();
    if (!module)
        return false;
    const QDeadlineTimer deadline(waitMs);
    const QString socket = handOverSocketName(folder);
    bool rung = false;
    for (;;) {
        switch (module->send(socket, message, static_cast<int>(deadline.remainingTime()))) {
        case handover::Sent::Taken:
            return true;
        case handover::Sent::Declined:
            return false;
        case handover::Sent::NotReached:
            break;
        }
        // Not listening yet: ring, then try again while the running copy opens its socket.
        if (!rung)
            rung = ringReadingReceiver(folder);
        if (deadline.hasExpired())
            return false;
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(20, deadline.remainingTime())));
    }
}

} // namespace orv
