/*
 * Runs the installed window closer before asking the platform to quit; a closer that returns false
 * stops the quit.
 */
#include "platform/endprogram.h"

#include "platform/platform.h"

#include <utility>

namespace orv {
namespace {
WindowCloser g_closer;
} // namespace

WindowCloser setWindowCloser(WindowCloser closer) {
    return std::exchange(g_closer, std::move(closer));
}

void EndProgram() {
    if (g_closer && !g_closer())
        return;
    platform().quit();
}

} // namespace orv
