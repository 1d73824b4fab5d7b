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

// Starts listening in folder for readings handed over, while this process is the running copy.
// Returns false when the socket cannot be set up; the program then runs without hand-over.
bool startReadingReceiver(const QString& folder, ReadingTaker take);
void stopReadingReceiver();

// The later start's end: true when the copy running with this instance folder took the
// reading at path (made absolute here) within waitMs.
bool handReadingToRunningCopy(const QString& folder, const QString& path,
                              int waitMs = kHandOverWaitMs);

} // namespace orv
