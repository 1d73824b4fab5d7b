/*
 * A named pipe through QLocalServer carries a hand-over: the later start connects, writes one
 * composed message and waits for a one-byte answer. The running copy's Receiver keeps accepted
 * sockets oldest first, drops each when answered, broken, disconnected or idle, and is held in one
 * static owner that each call to startReadingReceiver replaces.
 */
#include "app/handover.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <deque>
#include <memory>

// On Windows the socket is a named pipe through QLocalServer, closed to other users.
namespace orv {
namespace {

constexpr char kTaken = '1';
constexpr char kDeclined = '0';

class Receiver final : public QObject {
public:
    explicit Receiver(ReadingTaker take) : take_(std::move(take)) {
        // UserAccessOption restricts the pipe to the user who created it.
        server_.setSocketOptions(QLocalServer::UserAccessOption);
        connect(&server_, &QLocalServer::newConnection, this, &Receiver::acceptWaiting);
    }

    bool listen(const QString& name) {
        if (server_.listen(name))
            return true;
        // Only a name already in use is retried, after removeServer clears what a dead copy left
        // there.
        if (server_.serverError() != QAbstractSocket::AddressInUseError)
            return false;
        QLocalServer::removeServer(name);
        return server_.listen(name);
    }

private:
    void acceptWaiting() {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            if (open_.size() >= size_t(kMaxOpenConnections))
                drop(open_.front());
            open_.push_back(socket);
            connect(socket, &QLocalSocket::disconnected, this, [this, socket] { drop(socket); });
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
            // The timer's context is the socket, so it cannot fire after the socket is deleted.
            QTimer::singleShot(kIdleConnectionMs, socket, [this, socket] { drop(socket); });
            read(socket);
        }
    }

    void read(QLocalSocket* socket) {
        // peek leaves the bytes queued, so each call parses everything received so far, up to one
        // byte beyond kMaxHandOverBytes.
        const ReceivedHandOver message = readHandOver(socket->peek(kMaxHandOverBytes + 1));
        switch (message.state) {
        case ReceivedHandOver::State::Incomplete:
            // An incomplete message waits for more data, the idle timer or a disconnect.
            return;
        case ReceivedHandOver::State::Broken:
            drop(socket);
            return;
        case ReceivedHandOver::State::Complete:
            break;
        }
        // Only the first complete message is answered; later data no longer triggers read.
        disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
        const bool taken = !message.handOver.path.isEmpty() && take_(message.handOver);
        socket->write(QByteArray(1, taken ? kTaken : kDeclined));
        socket->flush();
        drop(socket);
    }

    void drop(QLocalSocket* socket) {
        // Dropping a socket twice, from the timer, a disconnect and read, does nothing the second
        // time because erase finds it gone.
        if (std::erase(open_, socket) == 0)
            return;
        socket->disconnectFromServer();
        // Deleted later, as drop may run inside one of the socket's own signals.
        socket->deleteLater();
    }

    ReadingTaker take_;
    QLocalServer server_;
    std::deque<QLocalSocket*> open_; // oldest first
};

std::unique_ptr<Receiver>& receiver() {
    static std::unique_ptr<Receiver> running;
    return running;
}

} // namespace

QString handOverSocketName(const QString& folder) {
    if (folder.isEmpty())
        return {};
    // Named after the user's folder so each user has their own.
    const QByteArray hash =
        QCryptographicHash::hash(QDir::cleanPath(folder).toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("kestra-orvalin-") + QString::fromLatin1(hash.toHex().left(32));
}

bool startReadingReceiver(const QString& folder, ReadingTaker take) {
    stopReadingReceiver();
    auto started = std::make_unique<Receiver>(std::move(take));
    if (!started->listen(handOverSocketName(folder)))
        return false;
    receiver() = std::move(started);
    return true;
}

void stopReadingReceiver() {
    receiver().reset();
}

bool handReadingToRunningCopy(const QString& folder, const HandOver& handOver, int waitMs) {
    const QByteArray message =
        composeHandOver({QFileInfo(handOver.path).absoluteFilePath(), handOver.token});
    if (message.isEmpty() || folder.isEmpty())
        return false;
    const QDeadlineTimer deadline(waitMs);
    QLocalSocket socket;
    socket.connectToServer(handOverSocketName(folder));
    // One deadline covers connecting, writing and waiting for the answer.
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    socket.write(message);
    socket.flush();
    while (socket.bytesAvailable() < 1) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    char answer = 0;
    // No byte, or any byte but kTaken, means the reading was not taken.
    return socket.getChar(&answer) && answer == kTaken;
}

} // namespace orv
