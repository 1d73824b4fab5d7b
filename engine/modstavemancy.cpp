/*
 * Returns all five shared reading variables to their zero-initialised start.
 */
#include "engine/modstavemancy.h"

namespace modStavemancy {

void reset() {
    strName.clear();
    intDate = 0;
    strMonth.clear();
    intYear = 0;
    strSunSign.clear();
}

} // namespace modStavemancy
