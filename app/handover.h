#pragma once

#include <QString>

#include <functional>

namespace orv {

// A start that finds a copy of the program running hands it the saved reading it was given,
// over a local socket in the instance folder, and ends quietly once the running copy has taken
// it. The socket is the user's alone: it sits in their private instance folder and is itself
// closed to other users.

// How long a start waits for the running copy to take a reading before it gives up.
inline constexpr int kHandOverWaitMs = 1000;

// Where the running copy listens.
QString handOverSocketName(const QString& folder);

// The running copy's end. Decides at once whether the reading given is taken (true) or not
// (the program is busy or ending); it must not open the reading before it returns.
using ReadingTaker = std::function<bool(const QString& path)>;

// Readies this process, the running copy, to receive readings handed over in folder. The socket
// itself opens when a later start first rings (see ringReadingReceiver), so that no start loads
// the socket's library for a hand-over that may never come. Returns false when the folder cannot
// be watched; the program then runs without hand-over.
bool startReadingReceiver(const QString& folder, ReadingTaker take);
void stopReadingReceiver();

// What a later start does before it hands a reading over: asks the running copy in folder to
// open its socket. The running copy does so within moments, unless it is stopped or gone.
bool ringReadingReceiver(const QString& folder);

// The later start's end: true when the copy running with this instance folder took the
// reading at path (made absolute here) within waitMs.
bool handReadingToRunningCopy(const QString& folder, const QString& path,
                              int waitMs = kHandOverWaitMs);

} // namespace orv
