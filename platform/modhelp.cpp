/*
 * Builds page addresses from the page script plus a "page" query, and opens them through the
 * platform. Ends the program once any installed window closer agrees.
 */
#include "platform/modhelp.h"

#include "platform/platform.h"

namespace orv {
namespace {
WindowCloser g_closer;
} // namespace

QUrl pageAddress(const QString& pageKey) {
    return QUrl(kPageScriptAddress + QStringLiteral("?page=") + pageKey);
}

void OpenWebPage(const QString& pageKey) {
    platform().openUrl(pageAddress(pageKey));
}

void setWindowCloser(WindowCloser closer) {
    g_closer = std::move(closer);
}

void EndProgram() {
    if (g_closer && !g_closer())
        return;
    platform().quit();
}

} // namespace orv
