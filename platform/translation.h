#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace orv {

// Chooses the language the program speaks: the first of `languages` (BCP 47 names, most wanted
// first, as QLocale::uiLanguages() gives them) that is English or has a catalogue of the
// program's own. Installs that catalogue and Qt's own for the same language, taking out any
// installed before. Returns the language chosen ("de", "fr", "es"), empty for English, which
// installs nothing.
QString installTranslations(const QStringList& languages);

// The desktop's languages, in its order of preference.
QStringList desktopLanguages();

// The locale of the language the program speaks: English until a catalogue is installed, then
// the desktop's variant of that language where its list named one.
QLocale shownLocale();

// A month's name as the shown language writes it on its own (January is 0); the English
// names under English, so what the program shows there is unchanged.
QString shownMonthName(int month);

// A whole number given in Western digits ("1980"), as the shown language writes it in the date
// lists: in its own digits (Arabic "١٩٨٠" where the desktop writes those), without grouping;
// unchanged under English.
QString shownNumber(const QString& digits);

} // namespace orv
