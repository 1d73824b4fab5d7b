/*
 * Returns the translated texts of the maker's offers and forum banner under the one context
 * "orv::Offers", so every window that shows them gets the same translation.
 */
#include "ui/windows/offertexts.h"

#include "platform/webpages.h"

#include <QCoreApplication>
#include <QUrl>

namespace orv {

QString forumBannerText() {
    // Only the address's host goes into the sentence; QUrl::host drops the scheme and any path.
    const QString host = QUrl(kMakerWebAddress).host();
    return QCoreApplication::translate("orv::Offers",
                                       "Our forum is the place online for everything mystic, "
                                       "from runes and tarot to the stars: visit %1 now!")
        .arg(host);
}

QString fullBrandOffer() {
    return QCoreApplication::translate(
        "orv::Offers",
        "Home Business Opportunity. Start your own Internet business and make money online. Get "
        "this software fully branded for your website. Click here for more details.");
}

QString coBrandOffer() {
    return QCoreApplication::translate(
        "orv::Offers",
        "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put "
        "your site's name &  link here. See \"Help\" for details.Click Here for more info on "
        "co-branding.");
}

} // namespace orv
