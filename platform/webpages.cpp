#include "platform/webpages.h"

#include "platform/platform.h"

#include <QApplication>
#include <QCoreApplication>

namespace orv {

QUrl pageAddress(const QString& pageKey) {
    return QUrl(kPageScriptAddress + QStringLiteral("?page=") + pageKey);
}

void openAddress(const QUrl& address) {
    if (platform().openUrl(address))
        return;
    // Encoded, the address shows exactly what a browser must be given, and nothing in it can
    // be taken for markup.
    showMessage(QApplication::activeWindow(),
                QCoreApplication::translate(
                    "orv::WebPages", "No web browser could be opened for this address:\n\n%1\n\n"
                                     "You can copy it into your web browser yourself.")
                    .arg(QString::fromLatin1(address.toEncoded())),
                MessageIcon::Information);
}

void OpenWebPage(const QString& pageKey) {
    openAddress(pageAddress(pageKey));
}

} // namespace orv
