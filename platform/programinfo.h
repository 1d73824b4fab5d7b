#pragma once

#include <QString>

namespace orv {

inline const QString kProgramTitle = QStringLiteral("Kestra Orvalin");

// "Kestra Orvalin v" and the version: the caption of every window. (Not windowTitle(): inside
// a window that name is QWidget's own.)
QString programCaption();

// The version alone, as the command line's --version shows it.
QString programVersion();

// The reverse-DNS id the desktop entry, the icons and the file type are named by.
QString applicationId();

} // namespace orv
