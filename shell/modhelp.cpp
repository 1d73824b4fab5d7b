#include "shell/modhelp.h"

#include "shell/platform.h"

#include <QApplication>
#include <QWidget>

namespace orv {
namespace {
bool g_ending = false;
} // namespace

QUrl pageAddress(const QString& pageKey) {
    return QUrl(kPageScriptAddress + QStringLiteral("?page=") + pageKey);
}

void OpenWebPage(const QString& pageKey) {
    platform().openUrl(pageAddress(pageKey));
}

void ShowExitScreen() {
    // Until the exit screen exists the way out ends the program at once.
    EndProgram();
}

void EndProgram() {
    if (g_ending)
        return;
    g_ending = true;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->isWindow())
            window->close();
    }
    platform().quit();
    g_ending = false;
}

bool isEndingProgram() {
    return g_ending;
}

} // namespace orv
