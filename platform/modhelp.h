#pragma once

#include <QString>
#include <QUrl>

namespace orv {

// The maker's site: its home address as shown to users, and the page script every link goes
// through, told apart by "?page=".
inline const QString kMakerWebAddress = QStringLiteral("https://www.kestraorvalin.com");
inline const QString kPageScriptAddress =
    QStringLiteral("https://www.kestraorvalin.com/orvalin.php");

// The address of one of the maker's pages, by its page key.
QUrl pageAddress(const QString& pageKey);

// Opens one of the maker's pages in the default browser; a browser that fails is not reported.
void OpenWebPage(const QString& pageKey);

// Closes every window of the program and ends the process. Closing a window from inside it
// does not start it again.
void EndProgram();

// True while EndProgram is closing windows, so their close handling can stand aside.
bool isEndingProgram();

// True once EndProgram has run in this start, so start-up knows not to enter the event loop
// (ending before the loop runs cannot be done by leaving it). A new start clears it.
bool hasProgramEnded();
void clearProgramEnded();

} // namespace orv
