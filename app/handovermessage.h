#pragma once

// What a later start sends the running copy over the hand-over socket, and what the running copy
// makes of the bytes it receives. The sender is not trusted: only one plain absolute path, with
// at most a token that looks like the desktop's, goes any further.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace orv {

// The message: the reading's absolute path in the system's file-name encoding, then the
// activation token the desktop gave the later start (empty when none), each ended by a line
// feed. Longer than this, it is neither sent nor read.
inline constexpr qsizetype kMaxHandOverBytes = 16 * 1024; // well above the longest path allowed
// Tokens are short; anything longer was not made by a desktop.
inline constexpr qsizetype kMaxTokenBytes = 1024;

struct HandOver {
    QString path;
    QByteArray token;
};

// A token is printable ASCII without blanks; it goes into the environment as it is.
inline bool isPlausibleToken(const QByteArray& token) {
    if (token.isEmpty() || token.size() > kMaxTokenBytes)
        return false;
    for (const char c : token)
        if (c <= ' ' || c > '~')
            return false;
    return true;
}

// Whether a line names one plain absolute path, and no other file once decoded.
inline bool isPlainAbsolutePath(const QByteArray& line) {
    if (line.isEmpty() || line.contains('\0') || line.contains('\n'))
        return false;
    const QString path = QFile::decodeName(line);
    return QFile::encodeName(path) == line && QDir::isAbsolutePath(path);
}

// The bytes to send, or nothing when the path cannot go as it is (relative, not a name in the
// system's encoding, too long). A token that does not look like one is left out.
inline QByteArray composeHandOver(const HandOver& handOver) {
    const QByteArray path = QFile::encodeName(handOver.path);
    if (!isPlainAbsolutePath(path))
        return {};
    const QByteArray message =
        path + '\n' + (isPlausibleToken(handOver.token) ? handOver.token : QByteArray()) + '\n';
    return message.size() <= kMaxHandOverBytes ? message : QByteArray();
}

struct ReceivedHandOver {
    enum class State {
        Incomplete, // not both lines yet: wait for more
        Broken,     // longer than any message may be: drop the connection unanswered
        Complete,   // both lines: answer, and read nothing after them
    };
    State state = State::Incomplete;
    HandOver handOver; // of a complete message; its path is empty when it names no plain file
};

// Looks at what has arrived on one connection so far, from its first byte.
inline ReceivedHandOver readHandOver(const QByteArray& received) {
    using State = ReceivedHandOver::State;
    const qsizetype pathEnd = received.indexOf('\n');
    const qsizetype end = pathEnd < 0 ? -1 : received.indexOf('\n', pathEnd + 1);
    if (end < 0)
        return {received.size() > kMaxHandOverBytes ? State::Broken : State::Incomplete, {}};
    if (end + 1 > kMaxHandOverBytes)
        return {State::Broken, {}};
    const QByteArray path = received.left(pathEnd);
    if (!isPlainAbsolutePath(path))
        return {State::Complete, {}};
    const QByteArray token = received.mid(pathEnd + 1, end - pathEnd - 1);
    return {State::Complete,
            {QFile::decodeName(path), isPlausibleToken(token) ? token : QByteArray()}};
}

} // namespace orv
