#pragma once

#include "platform/platform.h"

namespace orv {

// The file dialogs open where the user last chose a file, in either of them and in any run:
// the folder is kept in the settings store. Until one is chosen, or when the one chosen is gone,
// they open in the user's Documents folder (the home folder when there is none).
QString dialogFolder();

// Notes the folder of a file the user chose in either dialog.
void rememberDialogFolder(const QString& chosenFile);

// The platform's open and save dialogs, opened in dialogFolder() with no file name filled in;
// the folder of the file chosen is remembered. Empty when the user cancelled.
QString askOpenFileName(QWidget* parent, FileDialogOptions options);
QString askSaveFileName(QWidget* parent, FileDialogOptions options);

} // namespace orv
