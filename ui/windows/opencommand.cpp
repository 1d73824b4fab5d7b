#include "ui/windows/opencommand.h"

#include "engine/birthdetails.h"
#include "persistence/savedreading.h"
#include "persistence/scrambler.h"
#include "platform/dialogfolder.h"
#include "platform/platform.h"
#include "ui/windows/frmdisplay.h"
#include "ui/windows/frmmain.h"
#include "ui/windows/windowmanager.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <optional>

namespace orv {
namespace {

// The day and year lists show numbers in the shown language's digits; each entry holds the
// number in Western digits, as a saved reading stores it.
int entryIndex(const QComboBox* list, const QString& text) {
    return list->findData(text, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

// The month list shows the month in the shown language; each entry holds the English name a
// saved reading stores.
int monthIndex(const QComboBox* list, const QString& englishName) {
    return list->findData(englishName, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

// A drop-down list takes a text only when one of its entries reads exactly so; otherwise it
// keeps the entry it had.
void selectEntry(QComboBox* list, const QString& text) {
    const int index = entryIndex(list, text);
    if (index >= 0)
        list->setCurrentIndex(index);
}

void refuseFile(QWidget* over, const QString& path, const QString& reason) {
    showMessage(over,
                QCoreApplication::translate("orv::OpenCommand",
                                            "The saved reading could not be opened:\n%1\n\n%2")
                    .arg(QDir::toNativeSeparators(path), reason),
                MessageIcon::Critical);
}

// The file's four values, or nothing once the user has been told why not (a cancelled dialog
// is told nothing).
std::optional<SavedReadingValues> readValues(frmMain* mainWindow, QWidget* over,
                                             const QString& path) {
    // Only the name's last three characters are looked at, with case; a dot is not needed.
    if (path.size() >= 3 && !path.endsWith(kSavedReadingSuffix, Qt::CaseSensitive)) {
        showMessage(over, QCoreApplication::translate("orv::OpenCommand", "Please Check The File."),
                    MessageIcon::Critical);
        return std::nullopt;
    }
    if (path.isEmpty() || !mainWindow)
        return std::nullopt;
    const ReadResult read = readSavedReading(path);
    // A value cut to fit would be shown, and saved again, as if it were the whole of it.
    const int nameRoom = mainWindow->txtName()->maxLength();
    QString reason = read.error;
    if (reason.isEmpty() && read.values.cut)
        reason = QCoreApplication::translate(
            "orv::OpenCommand", "One of its lines is longer than a saved reading can be.");
    else if (reason.isEmpty() && read.values.name.size() > nameRoom)
        reason =
            QCoreApplication::translate(
                "orv::OpenCommand", "Its name is longer than the %1 characters the name box holds.")
                .arg(nameRoom);
    if (!reason.isEmpty()) {
        refuseFile(over, path, reason);
        return std::nullopt;
    }
    // A character the file cannot hold (a line feed within a line, whose scrambled form is an
    // invisible control) would make the reading one that can never be saved again.
    SavedReadingValues values = read.values;
    values.name = savableName(values.name);
    return values;
}

// The window the user has before them: the reading while one is shown, else the main window.
QWidget* windowInSight(const WindowManager& windows, frmMain* mainWindow) {
    QWidget* reading = windows.readingWindow();
    return reading && reading->isVisible() ? reading : mainWindow;
}

} // namespace

void OpenSavedReadingCommand(frmMain* mainWindow) {
    FileDialogOptions options;
    options.title = QCoreApplication::translate("orv::OpenCommand", "Select the source file");
    options.filter = savedReadingFilter();
    options.defaultSuffix = kSavedReadingSuffix;
    const QString path = askOpenFileName(mainWindow, options);
    OpenSavedReadingFile(mainWindow, path);
}

void OpenSavedReadingFile(frmMain* mainWindow, const QString& path) {
    const auto values = readValues(mainWindow, mainWindow, path);
    if (!values)
        return;
    mainWindow->txtName()->setText(values->name);
    selectEntry(mainWindow->cmbDate(), values->date);
    if (const int month = monthIndex(mainWindow->cmbMonth(), values->month); month >= 0)
        mainWindow->cmbMonth()->setCurrentIndex(month);
    selectEntry(mainWindow->cmbYear(), values->year);
    // Generate validates what came in and shows the reading or its message.
    mainWindow->cmdStavemancy_Click();
}

void OpenHandedOverReading(const WindowManager& windows, frmMain* mainWindow, const QString& path) {
    QWidget* over = windowInSight(windows, mainWindow);
    const auto values = readValues(mainWindow, over, path);
    if (!values)
        return;
    const int day = entryIndex(mainWindow->cmbDate(), values->date);
    const int month = monthIndex(mainWindow->cmbMonth(), values->month);
    const int year = entryIndex(mainWindow->cmbYear(), values->year);
    // A value the lists lack would leave the entry of the reading on screen beside the others.
    if (day < 0 || month < 0 || year < 0) {
        refuseFile(over, path,
                   QCoreApplication::translate(
                       "orv::OpenCommand", "Its date of birth is not one the date lists offer."));
        return;
    }
    if (const auto refusal = validateBirthDetails(values->name, values->year, month, day)) {
        showMessage(over, refusal->text, refusal->icon);
        return;
    }
    mainWindow->txtName()->setText(values->name);
    mainWindow->cmbDate()->setCurrentIndex(day);
    mainWindow->cmbMonth()->setCurrentIndex(month);
    mainWindow->cmbYear()->setCurrentIndex(year);
    mainWindow->cmdStavemancy_Click();
}

} // namespace orv
