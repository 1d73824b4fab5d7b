/*
 * Builds the forum invitation sentence, inserting only the host part of kMakerWebAddress, without
 * scheme or path.
 */
#include "ui/offertexts.h"

#include "platform/modhelp.h"

#include <QUrl>

namespace orv {

QString forumBannerText() {
    const QString host = QUrl(kMakerWebAddress).host();
    return QStringLiteral("Our forum is the place online for everything mystic, from runes and "
                          "tarot to the stars: visit %1 now!")
        .arg(host);
}

} // namespace orv
