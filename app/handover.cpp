#include "app/handover.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace orv {
namespace {

// One message per connection: the reading's absolute path in the system's file-name encoding,
// ended by a line feed. The answer is one byte.
constexpr qint64 kMaxMessageBytes = 16 * 1024; // well above the longest path a system allows
constexpr int kIdleConnectionMs = 2000;
constexpr char kTaken = '1';
constexpr char kDeclined = '0';

// Whatever arrives is treated as untrusted: only a plain absolute path goes any further.
QString pathFromMessage(QByteArray message) {
    message.chop(1); // the line feed
    if (message.isEmpty() || message.contains('\0'))
        return {};
    const QString path = QFile::decodeName(message);
    return QDir::isAbsolutePath(path) ? path : QString();
}

class ReadingReceiver final : public QObject {
public:
    explicit ReadingReceiver(ReadingTaker take) : take_(std::move(take)) {
        server_.setSocketOptions(QLocalServer::UserAccessOption);
        connect(&server_, &QLocalServer::newConnection, this, &ReadingReceiver::acceptAll);
    }

    bool listen(const QString& name) {
        if (server_.listen(name))
            return true;
        // Only the running copy listens, and this process holds the lock, so a socket left in
        // the private folder is a dead copy's.
        if (server_.serverError() != QAbstractSocket::AddressInUseError)
            return false;
        QLocalServer::removeServer(name);
        return server_.listen(name);
    }

private:
    void acceptAll() {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
            // A sender that says nothing, or never ends its line, is not waited on.
            QTimer::singleShot(kIdleConnectionMs, socket, [socket] { drop(socket); });
        }
    }

    void read(QLocalSocket* socket) {
        if (!socket->canReadLine()) {
            if (socket->bytesAvailable() > kMaxMessageBytes)
                drop(socket);
            return;
        }
        const QByteArray message = socket->readLine(kMaxMessageBytes + 1);
        // Anything after the one message is never read.
        disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
        if (!message.endsWith('\n')) {
            drop(socket);
            return;
        }
        const QString path = pathFromMessage(message);
        const bool taken = !path.isEmpty() && take_(path);
        socket->write(QByteArray(1, taken ? kTaken : kDeclined));
        socket->disconnectFromServer(); // after the answer has gone out
    }

    static void drop(QLocalSocket* socket) {
        socket->abort();
        socket->deleteLater();
    }

    QLocalServer server_;
    ReadingTaker take_;
};

std::unique_ptr<ReadingReceiver>& receiver() {
    static std::unique_ptr<ReadingReceiver> running;
    return running;
}

int remainingMs(const QDeadlineTimer& deadline) {
    return static_cast<int>(deadline.remainingTime());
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
    auto started = std::make_unique<ReadingReceiver>(std::move(take));
    if (!started->listen(handOverSocketName(folder)))
        return false;
    receiver() = std::move(started);
    return true;
}

void stopReadingReceiver() {
    receiver().reset();
}

bool handReadingToRunningCopy(const QString& folder, const QString& path, int waitMs) {
    const QByteArray message = QFile::encodeName(QFileInfo(path).absoluteFilePath()) + '\n';
    if (message.size() > kMaxMessageBytes)
        return false;
    const QDeadlineTimer deadline(waitMs);
    QLocalSocket socket;
    socket.connectToServer(handOverSocketName(folder));
    if (!socket.waitForConnected(remainingMs(deadline)))
        return false;
    socket.write(message);
    socket.flush();
    while (socket.bytesAvailable() < 1) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(remainingMs(deadline)))
            return false;
    }
    char answer = 0;
    return socket.getChar(&answer) && answer == kTaken;
}

} // namespace orv
