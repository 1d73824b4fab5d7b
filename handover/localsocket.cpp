#include "handover/handovermodule.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <memory>

namespace orv::handover {
namespace {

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
    explicit ReadingReceiver(Taker take) : take_(std::move(take)) {
        server_.setSocketOptions(QLocalServer::UserAccessOption);
        connect(&server_, &QLocalServer::newConnection, this, &ReadingReceiver::acceptAll);
    }

    bool listen(const QString& name) {
        if (server_.listen(name))
            return true;
        // Only the running copy listens, and it holds the lock, so a socket left in the
        // private folder is a dead copy's.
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
    Taker take_;
};

std::unique_ptr<ReadingReceiver>& receiver() {
    static std::unique_ptr<ReadingReceiver> running;
    return running;
}

void stopListening() {
    receiver().reset();
}

bool listen(const QString& socketName, Taker take) {
    stopListening();
    auto started = std::make_unique<ReadingReceiver>(std::move(take));
    if (!started->listen(socketName))
        return false;
    receiver() = std::move(started);
    return true;
}

int remainingMs(const QDeadlineTimer& deadline) {
    return static_cast<int>(deadline.remainingTime());
}

Sent send(const QString& socketName, const QByteArray& message, int waitMs) {
    const QDeadlineTimer deadline(waitMs);
    QLocalSocket socket;
    socket.connectToServer(socketName);
    if (!socket.waitForConnected(remainingMs(deadline)))
        return Sent::NotReached;
    socket.write(message);
    socket.flush();
    while (socket.bytesAvailable() < 1) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(remainingMs(deadline)))
            return Sent::Declined;
    }
    char answer = 0;
    return socket.getChar(&answer) && answer == kTaken ? Sent::Taken : Sent::Declined;
}

} // namespace
} // namespace orv::handover

extern "C" Q_DECL_EXPORT const orv::handover::Module* orvalin_hand_over_module() {
    static const orv::handover::Module module{orv::handover::listen, orv::handover::stopListening,
                                              orv::handover::send};
    return &module;
}
