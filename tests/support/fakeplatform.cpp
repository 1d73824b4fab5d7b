/*
 * Stands in for the desktop during tests. Each call into the platform is appended to a public
 * record list and answered from a scripted queue, or with a fallback answer when the queue is
 * empty. Construction registers the object through orv::setPlatform and destruction clears the
 * registration, so the object must outlive the windows that use it. Settings go to an INI file
 * inside the object's own temporary directory.
 */
#include "support/fakeplatform.h"

#include <QPrinter>
#include <QSettings>

FakePlatform::FakePlatform() {
    orv::setPlatform(this);
}

FakePlatform::~FakePlatform() {
    orv::setPlatform(nullptr);
}

QString FakePlatform::settingsPath() const {
    return dir_.filePath(QStringLiteral("settings.ini"));
}

orv::MessageAnswer FakePlatform::showMessage(QWidget*, const QString& text, orv::MessageIcon icon,
                                             orv::MessageButtons buttons, const QString& caption) {
    // The message is recorded and the onMessage hook runs before an answer is taken, so the hook
    // sees the window as it stands while the message is showing.
    const Message message{text, icon, buttons, caption};
    messages.append(message);
    if (onMessage)
        onMessage(message);
    if (!answers.isEmpty())
        return answers.dequeue();
    // With no scripted answer, an Ok-only box gets Ok and every other button set gets No.
    return buttons == orv::MessageButtons::Ok ? orv::MessageAnswer::Ok : orv::MessageAnswer::No;
}

bool FakePlatform::openUrl(const QUrl& url) {
    openedUrls.append(url);
    return !browserRefuses;
}

QString FakePlatform::getOpenFileName(QWidget*, const orv::FileDialogOptions& options) {
    openDialogs.append(options);
    return openFileNames.isEmpty() ? QString() : openFileNames.dequeue();
}

QString FakePlatform::getSaveFileName(QWidget*, const orv::FileDialogOptions& options) {
    saveDialogs.append(options);
    return saveFileNames.isEmpty() ? QString() : saveFileNames.dequeue();
}

std::unique_ptr<QPagedPaintDevice> FakePlatform::choosePrinter(QWidget*, const QString& name,
                                                               bool selectionChosen) {
    printDialogs.append(selectionChosen);
    printNames.append(name);
    // The request is recorded before the cancel check, so a cancelled print still appears in
    // printDialogs and printNames.
    if (printToPdf.isEmpty())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(name);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(printToPdf);
    return printer;
}

int FakePlatform::randomBetween(int lowest, int highest) {
    if (randomValues.isEmpty())
        return lowest;
    // Scripted values are clamped into range: asking for 1 to 6 with 9 queued returns 6.
    return qBound(lowest, randomValues.dequeue(), highest);
}

std::unique_ptr<QSettings> FakePlatform::settings() {
    return std::make_unique<QSettings>(settingsPath(), QSettings::IniFormat);
}

QStringList FakePlatform::messageTexts() const {
    QStringList texts;
    for (const Message& m : messages)
        texts.append(m.text);
    return texts;
}
