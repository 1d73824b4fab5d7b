#include "ui/opencommand.h"

#include <QString>

namespace orv {

void OpenSavedReadingCommand(QWidget*) {}
void OpenSavedReadingFile(QWidget*, const QString&) {}

} // namespace orv
