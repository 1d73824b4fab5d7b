#include "ui/opencommand.h"

#include "persistence/savedreading.h"
#include "platform/platform.h"
#include "ui/frmmain.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QString>
#include <QWidget>

namespace orv {
namespace {

// A drop-down list takes a text only when one of its entries reads exactly so; otherwise it
// keeps the entry it had.
void selectEntry(QComboBox* list, const QString& text) {
    const int index = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        list->setCurrentIndex(index);
}

} // namespace

void OpenSavedReadingCommand(frmMain* mainWindow) {
    const QString path = platform().getOpenFileName(
        mainWindow, {QStringLiteral("Select the source file"),
                     QStringLiteral("Kestra Free Orvalin (*.orv)"), kSavedReadingSuffix});
    OpenSavedReadingFile(mainWindow, path);
}

void OpenSavedReadingFile(frmMain* mainWindow, const QString& path) {
    // Only the name's last three characters are looked at, with case; a dot is not needed.
    if (path.size() >= 3 && !path.endsWith(kSavedReadingSuffix, Qt::CaseSensitive)) {
        showMessage(mainWindow, QStringLiteral("Please Check The File."), MessageIcon::Critical);
        return;
    }
    if (path.isEmpty() || !mainWindow)
        return;
    const ReadResult read = readSavedReading(path);
    // A value cut to fit would be shown, and saved again, as if it were the whole of it.
    const int nameRoom = mainWindow->txtName()->maxLength();
    QString reason = read.error;
    if (reason.isEmpty() && read.values.cut)
        reason = QStringLiteral("One of its lines is longer than a saved reading can be.");
    else if (reason.isEmpty() && read.values.name.size() > nameRoom)
        reason = QStringLiteral("Its name is longer than the %1 characters the name box holds.")
                     .arg(nameRoom);
    if (!reason.isEmpty()) {
        showMessage(mainWindow,
                    QStringLiteral("The saved reading could not be opened:\n%1\n\n%2")
                        .arg(QDir::toNativeSeparators(path), reason),
                    MessageIcon::Critical);
        return;
    }
    mainWindow->txtName()->setText(read.values.name);
    selectEntry(mainWindow->cmbDate(), read.values.date);
    selectEntry(mainWindow->cmbMonth(), read.values.month);
    selectEntry(mainWindow->cmbYear(), read.values.year);
    // Generate validates what came in and shows the reading or its message.
    mainWindow->cmdStavemancy_Click();
}

} // namespace orv
