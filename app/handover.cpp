#include "app/handover.h"

#include "platform/ownplaces.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// The socket is the system's own, not QLocalServer's: the toolkit's network library that class
// lives in (and the Kerberos and proxy libraries it brings) would cost every start about 1.4 MB
// and several milliseconds, for a hand-over that may never come.
namespace orv {
namespace {

constexpr char kTaken = '1';
constexpr char kDeclined = '0';
// Connections taken in one turn of the event loop, so that a flood cannot hold the program there.
constexpr int kAcceptsPerTurn = 64;
// After the system refused a connection for want of descriptors, accepting resumes after this.
constexpr int kAcceptPauseMs = 100;
constexpr int kListenBacklog = 64;
constexpr QLatin1String kSocketFileName("kestra-orvalin.socket");
#if defined(MSG_NOSIGNAL)
constexpr int kSendFlags = MSG_NOSIGNAL;
#else
constexpr int kSendFlags = 0;
#endif

void say(const QString& line) {
    std::fprintf(stderr, "kestra-orvalin: %s\n", qPrintable(line));
}

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Where the socket is, built the same way at both ends.
struct Address {
    sockaddr_un address = {};
    socklen_t length = 0;
    QByteArray path; // of a socket file; empty for a name in the abstract namespace
};

QByteArray abstractName(const QString& folder) {
    const QByteArray hash =
        QCryptographicHash::hash(QDir::cleanPath(folder).toUtf8(), QCryptographicHash::Sha256);
    return "kestra-orvalin-" + QByteArray::number(::geteuid()) + '-' + hash.toHex().left(32);
}

std::optional<Address> addressOf(const QString& folder) {
    if (folder.isEmpty())
        return std::nullopt;
    Address at;
    at.address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(kSocketFileName));
    if (path.size() < qsizetype(sizeof at.address.sun_path)) {
        std::memcpy(at.address.sun_path, path.constData(), size_t(path.size()));
        at.length = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(path.size()) + 1);
        at.path = path;
        return at;
    }
#if defined(Q_OS_LINUX)
    // A name that starts with a NUL byte has no file, so no length of the folder's path matters.
    const QByteArray name = abstractName(folder);
    std::memcpy(at.address.sun_path + 1, name.constData(), size_t(name.size()));
    at.length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(name.size()));
    return at;
#else
    return std::nullopt;
#endif
}

// Never inherited by a program started from here (the browser), never waited on, never a
// signal for writing to a closed connection.
int makeSocket() {
#if defined(SOCK_CLOEXEC) && defined(SOCK_NONBLOCK)
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
#else
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd >= 0) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
#endif
#if defined(SO_NOSIGPIPE)
    const int on = 1;
    if (fd >= 0)
        ::setsockopt(fd, SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof on);
#endif
    return fd;
}

int acceptConnection(int listening) {
#if defined(SOCK_CLOEXEC) && defined(SOCK_NONBLOCK) && defined(Q_OS_LINUX)
    return ::accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
#else
    const int fd = ::accept(listening, nullptr, nullptr);
    if (fd >= 0) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    return fd;
#endif
}

// Whether the process at the other end is this user's: anyone may reach a name in the abstract
// namespace, and a socket file is only as closed as the folders above it.
bool peerIsThisUser(int fd) {
#if defined(SO_PEERCRED)
    ucred peer = {};
    socklen_t length = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 &&
           length == sizeof peer && peer.uid == ::geteuid();
#else
    uid_t user = 0;
    gid_t group = 0;
    return ::getpeereid(fd, &user, &group) == 0 && user == ::geteuid();
#endif
}

// Waits until fd is ready for events or the deadline passes.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline) {
    for (;;) {
        pollfd watched = {fd, events, 0};
        const int ready = ::poll(&watched, 1, int(deadline.remainingTime()));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

// One connection: what its sender has sent so far. It ends when it is answered, when its
// sender leaves or sends too much, when it has been idle too long, or when a newer one needs
// its place.
class Connection final : public QObject {
public:
    Connection(int fd, QObject* parent) : QObject(parent), fd_(fd) {
        readable_ = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
    }
    ~Connection() override { close(); }

    int fd() const { return fd_; }
    QSocketNotifier* readable() const { return readable_; }
    QByteArray received;

    // The descriptor goes at once; the object once control is back in the event loop, as this
    // may be called from its own notifier.
    void end() {
        close();
        deleteLater();
    }

private:
    void close() {
        if (fd_ < 0)
            return;
        readable_->setEnabled(false);
        ::close(fd_);
        fd_ = -1;
    }

    int fd_ = -1;
    QSocketNotifier* readable_ = nullptr;
};

class Receiver final : public QObject {
public:
    explicit Receiver(ReadingTaker take) : take_(std::move(take)) {}
    ~Receiver() override {
        for (Connection* connection : open_)
            delete connection;
        if (listening_ < 0)
            return;
        delete accepting_;
        ::close(listening_);
        // Removed only while it is still the one this copy made.
        struct stat there = {};
        if (!address_.path.isEmpty() && ::lstat(address_.path.constData(), &there) == 0 &&
            there.st_dev == made_.st_dev && there.st_ino == made_.st_ino)
            ::unlink(address_.path.constData());
    }

    bool listen(const QString& folder) {
        const auto address = addressOf(folder);
        if (!address) {
            say(QStringLiteral("no hand-over: the path of %1 is too long for a socket")
                    .arg(folder));
            return false;
        }
        address_ = *address;
        // Only the running copy listens, and it holds the lock, so whatever is at the socket's
        // place is a dead copy's socket or was put there by someone else.
        if (!address_.path.isEmpty() &&
            !clearPlace(QFile::decodeName(address_.path), PlaceKind::Socket))
            return false;
        const int fd = makeSocket();
        // Nobody but the user may connect, whatever the folder allows: Linux makes the socket
        // file with the socket's own mode, so it is closed from the start, and never changed
        // through a name something else may since stand at.
        if (fd >= 0)
            ::fchmod(fd, S_IRUSR | S_IWUSR);
        bool ok = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address_.address),
                                    address_.length) == 0;
        if (ok && !address_.path.isEmpty())
            ok = ::lstat(address_.path.constData(), &made_) == 0;
        ok = ok && ::listen(fd, kListenBacklog) == 0;
        if (!ok) {
            const int error = errno;
            say(QStringLiteral("no hand-over: cannot listen at %1: %2")
                    .arg(handOverSocketName(folder), systemReason(error)));
            if (fd >= 0)
                ::close(fd);
            return false;
        }
        listening_ = fd;
        accepting_ = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
        connect(accepting_, &QSocketNotifier::activated, this, &Receiver::acceptWaiting);
        return true;
    }

private:
    void acceptWaiting() {
        for (int accepted = 0; accepted < kAcceptsPerTurn; ++accepted) {
            const int fd = acceptConnection(listening_);
            if (fd < 0) {
                if (errno == EINTR || errno == ECONNABORTED)
                    continue;
                if (errno == EAGAIN || errno == EWOULDBLOCK)
                    return;
                // Out of descriptors: the oldest connection makes room, or, with none open,
                // the waiting ones stay queued a moment.
                if (!open_.empty()) {
                    end(open_.front());
                    continue;
                }
                accepting_->setEnabled(false);
                QTimer::singleShot(kAcceptPauseMs, this, [this] { accepting_->setEnabled(true); });
                return;
            }
            if (!peerIsThisUser(fd)) {
                ::close(fd);
                continue;
            }
            if (open_.size() >= size_t(kMaxOpenConnections))
                end(open_.front());
            adopt(fd);
        }
    }

    void adopt(int fd) {
        auto* connection = new Connection(fd, this);
        open_.push_back(connection);
        connect(connection->readable(), &QSocketNotifier::activated, this,
                [this, connection] { read(connection); });
        // A sender that says nothing, or never ends its message, is not waited on.
        QTimer::singleShot(kIdleConnectionMs, connection, [this, connection] { end(connection); });
        // A later start sends its message as it connects: it is usually here already.
        read(connection);
    }

    void read(Connection* connection) {
        if (connection->fd() < 0)
            return;
        bool gone = false;
        char buffer[4096];
        while (connection->received.size() <= kMaxHandOverBytes) {
            const ssize_t n = ::recv(connection->fd(), buffer, sizeof buffer, 0);
            if (n > 0) {
                connection->received.append(buffer, n);
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            gone = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
            break;
        }
        const ReceivedHandOver message = readHandOver(connection->received);
        switch (message.state) {
        case ReceivedHandOver::State::Incomplete:
            if (gone)
                end(connection);
            return;
        case ReceivedHandOver::State::Broken:
            end(connection);
            return;
        case ReceivedHandOver::State::Complete:
            break;
        }
        // Anything after the one message is never read.
        const bool taken = !message.handOver.path.isEmpty() && take_(message.handOver);
        const char answer = taken ? kTaken : kDeclined;
        [[maybe_unused]] const ssize_t sent = ::send(connection->fd(), &answer, 1, kSendFlags);
        end(connection);
    }

    void end(Connection* connection) {
        const auto found = std::find(open_.begin(), open_.end(), connection);
        if (found == open_.end())
            return;
        open_.erase(found);
        connection->end();
    }

    ReadingTaker take_;
    Address address_;
    int listening_ = -1;
    struct stat made_ = {};
    QSocketNotifier* accepting_ = nullptr;
    std::deque<Connection*> open_; // oldest first
};

std::unique_ptr<Receiver>& receiver() {
    static std::unique_ptr<Receiver> running;
    return running;
}

// A socket file is reached only as the running copy made it: connecting follows a link.
enum class SocketFile { Ready, NotYet, Foreign };

SocketFile socketFileState(const QByteArray& path) {
    struct stat status = {};
    if (::lstat(path.constData(), &status) != 0)
        return errno == ENOENT ? SocketFile::NotYet : SocketFile::Foreign;
    return S_ISSOCK(status.st_mode) && status.st_uid == ::geteuid() ? SocketFile::Ready
                                                                    : SocketFile::Foreign;
}

// Connects within the deadline: a copy that has just claimed the folder may not listen yet,
// and a full queue empties as the running copy takes connections. -1 when it cannot.
int connectTo(const Address& address, const QDeadlineTimer& deadline) {
    for (;;) {
        const SocketFile file =
            address.path.isEmpty() ? SocketFile::Ready : socketFileState(address.path);
        if (file == SocketFile::Foreign) {
            say(QStringLiteral("cannot hand the reading over: %1 is not the running copy's socket")
                    .arg(QFile::decodeName(address.path)));
            return -1;
        }
        if (file == SocketFile::Ready) {
            const int fd = makeSocket();
            if (fd < 0)
                return -1;
            if (::connect(fd, reinterpret_cast<const sockaddr*>(&address.address),
                          address.length) == 0)
                return fd;
            const int error = errno;
            if (error == EINPROGRESS && waitFor(fd, POLLOUT, deadline)) {
                int result = 0;
                socklen_t length = sizeof result;
                if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &result, &length) == 0 && result == 0)
                    return fd;
            }
            ::close(fd);
            if (error != ECONNREFUSED && error != ENOENT && error != EAGAIN && error != EINTR)
                return -1;
        }
        if (deadline.hasExpired())
            return -1;
        ::usleep(10 * 1000);
    }
}

} // namespace

QString handOverSocketName(const QString& folder) {
    const auto address = addressOf(folder);
    if (!address)
        return {};
    if (!address->path.isEmpty())
        return QFile::decodeName(address->path);
    return QLatin1Char('@') + QString::fromLatin1(abstractName(folder));
}

bool startReadingReceiver(const QString& folder, ReadingTaker take) {
    stopReadingReceiver();
    auto started = std::make_unique<Receiver>(std::move(take));
    if (!started->listen(folder))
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
    const auto address = addressOf(folder);
    if (message.isEmpty() || !address)
        return false;
    const QDeadlineTimer deadline(waitMs);
    const int fd = connectTo(*address, deadline);
    if (fd < 0)
        return false;
    const auto finished = [fd](bool result) {
        ::close(fd);
        return result;
    };
    if (!peerIsThisUser(fd)) {
        say(QStringLiteral("cannot hand the reading over: another user's program listens at %1")
                .arg(handOverSocketName(folder)));
        return finished(false);
    }
    qsizetype sent = 0;
    while (sent < message.size()) {
        const ssize_t n =
            ::send(fd, message.constData() + sent, size_t(message.size() - sent), kSendFlags);
        if (n > 0)
            sent += n;
        else if (n < 0 && errno != EINTR && (errno != EAGAIN || !waitFor(fd, POLLOUT, deadline)))
            return finished(false);
    }
    char answer = 0;
    for (;;) {
        if (!waitFor(fd, POLLIN, deadline))
            return finished(false);
        const ssize_t n = ::recv(fd, &answer, 1, 0);
        if (n == 1)
            return finished(answer == kTaken);
        if (n == 0 || (errno != EINTR && errno != EAGAIN))
            return finished(false);
    }
}

} // namespace orv
