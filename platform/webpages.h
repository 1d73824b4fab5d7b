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

// Hands a web address to the desktop's browser. When the desktop refuses it (no browser), a
// message shows the address, so the user can still open it by hand.
void openAddress(const QUrl& address);

// Opens one of the maker's pages in the default browser, as openAddress does.
void OpenWebPage(const QString& pageKey);

} // namespace orv
