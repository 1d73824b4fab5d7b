#pragma once

#include <QString>

// The maker's offers and forum banner, shown alike on the main and reading windows.
namespace orv {

// One sentence inviting the user to the maker's forum, ending with the web address.
QString forumBannerText();

QString fullBrandOffer();

// Shown as plain text, so the ampersand is a single one.
QString coBrandOffer();

} // namespace orv
