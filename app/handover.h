#pragma once

#include "app/handovermessage.h"

#include <QString>

#include <functional>

namespace orv {

// A start that finds a copy of the program running hands it the saved reading it was given,
// with the activation token its desktop gave it, over the running copy's socket, and ends
// quietly once the running copy has taken it. The running copy listens from its start. The
// socket is the user's alone: it sits in their private instance folder, and each end checks
// that the other is the same user.

// How long a running copy keeps a connection that has not sent a whole message.
inline constexpr int kIdleConnectionMs = 2000;
// How long a later start waits for the running copy to take a reading before it gives up: longer
// than the running copy keeps a connection, so that no connection it still serves is given up.
inline constexpr int kHandOverWaitMs = kIdleConnectionMs + 1000;
// The running copy keeps no more than this many connections open at once; a new one takes the
// place of the oldest, so a flood of idle connections cannot keep a real one out.
inline constexpr int kMaxOpenConnections = 16;

// Where the running copy of an instance folder listens; both ends name it here. A socket file
// in the folder where its path fits the system's limit for socket addresses; on Linux, beyond
// it, a name in the abstract namespace made from the folder and the user ("@" and the name);
// elsewhere none (empty), and the program then runs without hand-over.
QString handOverSocketName(const QString& folder);

// The running copy's end. Decides at once whether the reading given is taken (true) or not
// (the program is busy or ending); it must not open the reading before it returns.
using ReadingTaker = std::function<bool(const HandOver& handOver)>;

// Makes this process, the running copy, listen for readings handed over in folder. Returns
// false, having said why on standard error, when it cannot; the program then runs without
// hand-over.
bool startReadingReceiver(const QString& folder, ReadingTaker take);
void stopReadingReceiver();

// The later start's end: true when the copy running with this instance folder took the
// reading at path (made absolute here) within waitMs.
bool handReadingToRunningCopy(const QString& folder, const HandOver& handOver,
                              int waitMs = kHandOverWaitMs);

} // namespace orv
