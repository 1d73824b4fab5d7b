#pragma once

#include <QFunctionPointer>
#include <QString>

namespace orv {

// The entry function of one of the program's own modules (`fileName`, exporting `entryName`),
// loaded the first time it is asked for and kept for the rest of the run; null when it cannot
// be loaded. Modules are looked for beside the program (the build tree, Windows) and in the
// program's own library folder once installed; never on a search path. Safe from any thread.
QFunctionPointer programModuleEntry(const QString& fileName, const char* entryName);

} // namespace orv
