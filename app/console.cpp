/*
 * Off Windows the answer is always yes; on Windows a console window or a usable standard output
 * handle decides.
 */
#include "app/console.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace orv {

bool standardOutputReachable() {
#ifdef Q_OS_WIN
    if (GetConsoleWindow() != nullptr)
        return true;
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    return out != nullptr && out != INVALID_HANDLE_VALUE;
#else
    return true;
#endif
}

} // namespace orv
