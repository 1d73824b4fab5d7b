#pragma once

#include <QString>

// The maker's offers and forum banner, shown alike on the main and reading windows.
namespace orv {

// One sentence inviting the user to the maker's forum, ending with the web address.
QString forumBannerText();

inline const QString kFullBrandOffer = QStringLiteral(
    "Home Business Opportunity. Start your own Internet business and make money online. Get "
    "this software fully branded for your website. Click here for more details.");

// Shown as plain text, so the ampersand is a single one.
inline const QString kCoBrandOffer = QStringLiteral(
    "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your "
    "site's name &  link here. See \"Help\" for details.Click Here for more info on "
    "co-branding.");

} // namespace orv
