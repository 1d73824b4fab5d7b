#pragma once

#include <QString>
#include <QStringList>

namespace orv {

// The twelve signs in their order; a sign's number (1-based) is also its rune picture's index.
const QStringList& sunSignNames();

// The sign for a month position (0 = January) and day position (0 = the 1st). Empty when the
// positions match nothing, which the date lists never allow.
QString sunSignFor(int monthPosition, int dayPosition);

} // namespace orv
