#include "platform/modhelp.h"

#include "platform/platform.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace orv {
namespace {
bool g_ending = false;
bool g_ended = false;
} // namespace

QUrl pageAddress(const QString& pageKey) {
    return QUrl(kPageScriptAddress + QStringLiteral("?page=") + pageKey);
}

void OpenWebPage(const QString& pageKey) {
    platform().openUrl(pageAddress(pageKey));
}

void EndProgram() {
    if (g_ending)
        return;
    g_ending = true;
    // Closing one window may delete others (children, windows that delete themselves), so
    // every window is held weakly and skipped once gone.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        windows.append(window);
    for (const QPointer<QWidget>& window : windows) {
        if (window)
            window->close();
    }
    g_ended = true;
    platform().quit();
    g_ending = false;
}

bool isEndingProgram() {
    return g_ending;
}

bool hasProgramEnded() {
    return g_ended;
}

void clearProgramEnded() {
    g_ended = false;
}

} // namespace orv
