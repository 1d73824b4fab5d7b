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

namespace orv {
namespace {

// The file a later start creates in the private instance folder to wake the running copy.
QString bellPath(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("kestra-orvalin.bell"));
}

// The socket module, loaded the first time a hand-over needs it.
const handover::Module* socketModule() {
    const auto entry = reinterpret_cast<handover::Entry>(
        programModuleEntry(QStringLiteral(ORVALIN_HANDOVER_MODULE), handover::kEntryName));
    return entry ? entry() : nullptr;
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
            if (const handover::Module* module = socketModule())
                module->stopListening();
    }

private:
    void check() {
        if (!QFileInfo::exists(bellPath(folder_)))
            return;
        QFile::remove(bellPath(folder_));
        if (listening_)
            return;
        const handover::Module* module = socketModule();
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
    QFile bell(bellPath(folder));
    return bell.open(QIODevice::WriteOnly);
}

bool handReadingToRunningCopy(const QString& folder, const QString& path, int waitMs) {
    const QByteArray message = QFile::encodeName(QFileInfo(path).absoluteFilePath()) + '\n';
    if (message.size() > handover::kMaxMessageBytes)
        return false;
    const handover::Module* module = socketModule();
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
