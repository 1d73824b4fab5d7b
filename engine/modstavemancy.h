#pragma once

#include <QString>

// The current reading's inputs and sign. Written only by a successful Generate; the report
// reads the name and Save writes the first four.
namespace modStavemancy {

inline QString strName;
inline qint16 intDate = 0;
inline QString strMonth;
inline qint16 intYear = 0;
inline QString strSunSign;

// Back to the state of a fresh start (for tests and for a second main window).
void reset();

} // namespace modStavemancy
