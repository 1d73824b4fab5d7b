#include "platform/dialogfolder.h"

#include "platform/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace orv {
namespace {

bool isFolder(const QString& path) {
    return !path.isEmpty() && QDir::isAbsolutePath(path) && QFileInfo(path).isDir();
}

QString documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return isFolder(documents) ? documents : QDir::homePath();
}

} // namespace

QString dialogFolder() {
    const QString kept = readSetting(Setting::DialogFolder);
    // A folder since removed, or on a disk no longer there, would leave the dialog wherever the
    // toolkit falls back to.
    return isFolder(kept) ? QDir::cleanPath(kept) : documentsFolder();
}

void rememberDialogFolder(const QString& chosenFile) {
    if (chosenFile.isEmpty())
        return;
    // A store that takes no writes forgets the folder; the dialogs then open in Documents.
    writeSetting(Setting::DialogFolder, QFileInfo(chosenFile).absolutePath());
}

QString askOpenFileName(QWidget* parent, FileDialogOptions options) {
    options.folder = dialogFolder();
    const QString chosen = platform().getOpenFileName(parent, options);
    rememberDialogFolder(chosen);
    return chosen;
}

QString askSaveFileName(QWidget* parent, FileDialogOptions options) {
    options.folder = dialogFolder();
    const QString chosen = platform().getSaveFileName(parent, options);
    rememberDialogFolder(chosen);
    return chosen;
}

} // namespace orv
