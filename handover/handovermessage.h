#pragma once

// What the running copy makes of the bytes a later start sends over the hand-over socket. The
// sender is not trusted: only one plain absolute path, ended by a line feed, goes any further.

#include "handover/handovermodule.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace orv::handover {

// A hand-over needs one connection; the running copy keeps no more than this many open at once,
// and the rest wait their turn in the system's queue.
inline constexpr int kMaxOpenConnections = 16;

struct ReceivedMessage {
    enum class State {
        Incomplete, // no line end yet: wait for more
        Broken,     // longer than any message may be: drop the connection unanswered
        Complete,   // one line: answer it, and read nothing after it
    };
    State state = State::Incomplete;
    QString path; // of a complete message; empty when it is no plain absolute path
};

// Looks at what has arrived on one connection so far, from its first byte.
inline ReceivedMessage readMessage(const QByteArray& received) {
    using State = ReceivedMessage::State;
    const qsizetype end = received.indexOf('\n');
    if (end < 0)
        return {received.size() > kMaxMessageBytes ? State::Broken : State::Incomplete, {}};
    if (end + 1 > kMaxMessageBytes)
        return {State::Broken, {}};
    const QByteArray line = received.left(end);
    if (line.isEmpty() || line.contains('\0'))
        return {State::Complete, {}};
    const QString path = QFile::decodeName(line);
    // Bytes that are no name in the system's encoding would name another file once decoded.
    if (QFile::encodeName(path) != line || !QDir::isAbsolutePath(path))
        return {State::Complete, {}};
    return {State::Complete, path};
}

} // namespace orv::handover
