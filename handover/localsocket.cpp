#include "handover/handovermessage.h"
#include "handover/localsocketmodule.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <memory>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace orv::handover {
namespace {

constexpr int kIdleConnectionMs = 2000;
// After the system refused a connection (no descriptor left, say), accepting resumes after this,
// or as soon as a connection ends.
constexpr int kAcceptPauseMs = 100;
constexpr char kTaken = '1';
constexpr char kDeclined = '0';

#ifdef Q_OS_UNIX
// Never waited on, and never inherited by a program started from here (the browser).
void keepToThisProcess(int fd) {
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

int acceptConnection(int listening) {
#ifdef SOCK_CLOEXEC
    return ::accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
#else
    const int fd = ::accept(listening, nullptr, nullptr);
    if (fd >= 0)
        keepToThisProcess(fd);
    return fd;
#endif
}
#endif

} // namespace

// Takes connections while fewer than kMaxOpenConnections are open, one reading each, so that a
// flood of connections cannot use up the program's descriptors; and a failed accept never ends
// the listening, so the hand-over works again once the flood is over.
class ReadingReceiver final : public QObject {
public:
    explicit ReadingReceiver(Taker take) : take_(std::move(take)) {
#ifndef Q_OS_UNIX
        server_.setSocketOptions(QLocalServer::UserAccessOption);
        server_.setMaxPendingConnections(kMaxOpenConnections);
        connect(&server_, &QLocalServer::newConnection, this, &ReadingReceiver::acceptWaiting);
#endif
    }
    ~ReadingReceiver() override {
#ifdef Q_OS_UNIX
        if (listening_ < 0)
            return;
        delete notifier_;
        notifier_ = nullptr;
        ::close(listening_);
        // Removed only while it is still the one this copy made.
        if (isOurs())
            ::unlink(path_.constData());
#endif
    }

    bool listen(const QString& name) {
#ifdef Q_OS_UNIX
        return listenUnix(name);
#else
        if (server_.listen(name))
            return true;
        if (server_.serverError() != QAbstractSocket::AddressInUseError)
            return false;
        QLocalServer::removeServer(name);
        return server_.listen(name);
#endif
    }

private:
#ifdef Q_OS_UNIX
    // The listening end is owned here, not by QLocalServer: that one closes itself, and removes
    // its socket for the rest of the run, the first time the system refuses a connection.
    bool listenUnix(const QString& name) {
        path_ = QFile::encodeName(name);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        if (path_.size() >= qsizetype(sizeof address.sun_path))
            return false;
        std::memcpy(address.sun_path, path_.constData(), size_t(path_.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0)
            return false;
        keepToThisProcess(fd);
        const auto bound = [&] {
            return ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        };
        // Only the running copy listens, and it holds the lock, so a socket left in the private
        // folder is a dead copy's.
        bool ok = bound();
        if (!ok && errno == EADDRINUSE && isSocket(path_) && ::unlink(path_.constData()) == 0)
            ok = bound();
        // Nobody but the user may connect, whatever the folder allows.
        ok = ok && ::chmod(path_.constData(), S_IRUSR | S_IWUSR) == 0 &&
             ::listen(fd, kBacklog) == 0 && ::lstat(path_.constData(), &made_) == 0;
        if (!ok) {
            ::close(fd);
            return false;
        }
        listening_ = fd;
        notifier_ = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &ReadingReceiver::acceptWaiting);
        return true;
    }

    static bool isSocket(const QByteArray& path) {
        struct stat status = {};
        return ::lstat(path.constData(), &status) == 0 && S_ISSOCK(status.st_mode);
    }

    bool isOurs() const {
        struct stat status = {};
        return ::lstat(path_.constData(), &status) == 0 && status.st_dev == made_.st_dev &&
               status.st_ino == made_.st_ino;
    }

    void acceptWaiting() {
        while (open_ < kMaxOpenConnections) {
            const int fd = acceptConnection(listening_);
            if (fd < 0) {
                if (errno == EINTR || errno == ECONNABORTED)
                    continue;
                if (errno != EAGAIN && errno != EWOULDBLOCK) {
                    // Out of descriptors or memory: the waiting connections stay queued.
                    notifier_->setEnabled(false);
                    QTimer::singleShot(kAcceptPauseMs, this,
                                       [this] { notifier_->setEnabled(true); });
                }
                return;
            }
            auto* socket = new QLocalSocket(this);
            if (!socket->setSocketDescriptor(fd)) {
                ::close(fd);
                delete socket;
                continue;
            }
            adopt(socket);
        }
        // Full: taking resumes when a connection ends.
        notifier_->setEnabled(false);
    }

    void resumeAccepting() {
        if (notifier_)
            notifier_->setEnabled(true);
    }
#else
    void acceptWaiting() {
        while (open_ < kMaxOpenConnections) {
            QLocalSocket* socket = server_.nextPendingConnection();
            if (!socket)
                return;
            adopt(socket);
        }
    }

    void resumeAccepting() {
        acceptWaiting();
    }
#endif

    void adopt(QLocalSocket* socket) {
        ++open_;
        connect(socket, &QObject::destroyed, this, [this] {
            --open_;
            resumeAccepting();
        });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        // A sender that says nothing, or never ends its line, is not waited on.
        QTimer::singleShot(kIdleConnectionMs, socket, [socket] { drop(socket); });
    }

    void read(QLocalSocket* socket) {
        const ReceivedMessage message = readMessage(socket->peek(kMaxMessageBytes + 1));
        switch (message.state) {
        case ReceivedMessage::State::Incomplete:
            return;
        case ReceivedMessage::State::Broken:
            drop(socket);
            return;
        case ReceivedMessage::State::Complete:
            break;
        }
        // Anything after the one message is never read.
        disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
        const bool taken = !message.path.isEmpty() && take_(message.path);
        socket->write(QByteArray(1, taken ? kTaken : kDeclined));
        socket->disconnectFromServer(); // after the answer has gone out
    }

    static void drop(QLocalSocket* socket) {
        socket->abort();
        socket->deleteLater();
    }

    Taker take_;
    int open_ = 0;
#ifdef Q_OS_UNIX
    static constexpr int kBacklog = 64;
    int listening_ = -1;
    QByteArray path_;
    struct stat made_ = {};
    QSocketNotifier* notifier_ = nullptr;
#else
    QLocalServer server_;
#endif
};

namespace {

int remainingMs(const QDeadlineTimer& deadline) {
    return static_cast<int>(deadline.remainingTime());
}

Sent sendMessage(const QString& socketName, const QByteArray& message, int waitMs) {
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

LocalSocketModule::LocalSocketModule() = default;
LocalSocketModule::~LocalSocketModule() = default;

bool LocalSocketModule::listen(const QString& socketName, Taker take) {
    stopListening();
    auto started = std::make_unique<ReadingReceiver>(std::move(take));
    if (!started->listen(socketName))
        return false;
    receiver_ = std::move(started);
    return true;
}

void LocalSocketModule::stopListening() {
    receiver_.reset();
}

Sent LocalSocketModule::send(const QString& socketName, const QByteArray& message, int waitMs) {
    return sendMessage(socketName, message, waitMs);
}

} // namespace orv::handover
