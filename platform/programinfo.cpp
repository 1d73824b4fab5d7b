/*
 * Gives the program's caption, version and application id, each built from macros in
 * orvalin/version.h.
 */
#include "platform/programinfo.h"

#include "orvalin/version.h"

namespace orv {

QString programCaption() {
    return QStringLiteral("Kestra Orvalin v" ORVALIN_VERSION);
}

QString programVersion() {
    return QStringLiteral(ORVALIN_VERSION);
}

QString applicationId() {
    return QStringLiteral(ORVALIN_APP_ID);
}

} // namespace orv
