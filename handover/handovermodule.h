#pragma once

// The local socket a later start hands its reading over by. It is a module of its own, loaded
// only when a hand-over happens: the toolkit's network library it needs (with the Kerberos and
// proxy libraries that come with it) would otherwise be loaded by every start.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

namespace orv::handover {

enum class Sent { Taken, Declined, NotReached };

// Decides at once whether the reading given is taken (true) or not.
using Taker = std::function<bool(const QString& path)>;

class HandOverSocket {
public:
    virtual ~HandOverSocket() = default;
    // Starts listening on the socket for messages, one reading each; false when it cannot.
    virtual bool listen(const QString& socketName, Taker take) = 0;
    virtual void stopListening() = 0;
    // Sends one message, no longer than kMaxMessageBytes, and waits within waitMs for the
    // answer.
    virtual Sent send(const QString& socketName, const QByteArray& message, int waitMs) = 0;
};

// The message: the reading's absolute path in the system's file-name encoding, ended by a line
// feed. Longer than this, it is neither sent nor read.
inline constexpr qint64 kMaxMessageBytes = 16 * 1024; // well above the longest path allowed

} // namespace orv::handover

// The number after the slash goes up with every change to the class above, so that a program
// never calls a module built against another layout of it.
#define ORVALIN_HANDOVER_IID "com.kestraorvalin.KestraOrvalin.HandOverSocket/2"
Q_DECLARE_INTERFACE(orv::handover::HandOverSocket, ORVALIN_HANDOVER_IID)
