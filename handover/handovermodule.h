#pragma once

// The local socket a later start hands its reading over by. It is a module of its own, loaded
// only when a hand-over happens: the toolkit's network library it needs (with the Kerberos and
// proxy libraries that come with it) would otherwise be loaded by every start, and cost it
// about 2 MB and 3 ms. The program and the module are built together, so they share C++ types.

#include <QByteArray>
#include <QString>

#include <functional>

namespace orv::handover {

enum class Sent { Taken, Declined, NotReached };

// Decides at once whether the reading given is taken (true) or not.
using Taker = std::function<bool(const QString& path)>;

struct Module {
    // Starts listening on the socket for messages, one reading each; false when it cannot.
    bool (*listen)(const QString& socketName, Taker take);
    void (*stopListening)();
    // Sends one message, no longer than kMaxMessageBytes, and waits within waitMs for the
    // answer.
    Sent (*send)(const QString& socketName, const QByteArray& message, int waitMs);
};

// The message: the reading's absolute path in the system's file-name encoding, ended by a line
// feed. Longer than this, it is neither sent nor read.
inline constexpr qint64 kMaxMessageBytes = 16 * 1024; // well above the longest path allowed

// The module's one exported symbol, a function returning its table.
inline constexpr char kEntryName[] = "orvalin_hand_over_module";
using Entry = const Module* (*)();

} // namespace orv::handover
