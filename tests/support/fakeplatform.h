#pragma once

#include "platform/platform.h"

#include <QList>
#include <QQueue>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>

// Records what the program asks of the desktop and answers from a script, so window tests run
// headless and never wait on a dialog. Installs itself on construction and removes itself on
// destruction.
class FakePlatform final : public orv::Platform {
public:
    struct Message {
        QString text;
        orv::MessageIcon icon;
        orv::MessageButtons buttons;
        QString caption;
    };

    FakePlatform();
    ~FakePlatform() override;
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    // Scripted answers; when a queue is empty the message gets Ok/No, dialogs get Cancel.
    QQueue<orv::MessageAnswer> answers;
    QQueue<QString> openFileNames;
    QQueue<QString> saveFileNames;
    // Path of the PDF a print goes to; empty means the print dialog is cancelled.
    QString printToPdf;
    QDate today{2026, 12, 13};
    QQueue<int> randomValues;    // when empty, the lowest value is returned
    bool browserRefuses = false; // the desktop cannot open addresses (no browser)
    // Runs while a message is "on screen", e.g. to look at the window state at that moment.
    std::function<void(const Message&)> onMessage;

    // What was asked.
    QList<Message> messages;
    QList<QUrl> openedUrls;
    QList<orv::FileDialogOptions> openDialogs;
    QList<orv::FileDialogOptions> saveDialogs;
    QList<bool> printDialogs; // whether Selection was preselected
    QStringList printNames;   // the document names the printers were set up for
    int quitCount = 0;

    // The settings store lives in a temporary INI file for the life of this object.
    QString settingsPath() const;

    orv::MessageAnswer showMessage(QWidget* parent, const QString& text, orv::MessageIcon icon,
                                   orv::MessageButtons buttons, const QString& caption) override;
    bool openUrl(const QUrl& url) override;
    QString getOpenFileName(QWidget* parent, const orv::FileDialogOptions& options) override;
    QString getSaveFileName(QWidget* parent, const orv::FileDialogOptions& options) override;
    std::unique_ptr<QPagedPaintDevice> choosePrinter(QWidget* parent, const QString& name,
                                                     bool selectionChosen) override;
    QDate currentDate() override { return today; }
    int randomBetween(int lowest, int highest) override;
    std::unique_ptr<QSettings> settings() override;
    void quit() override { ++quitCount; }

    QStringList messageTexts() const;

private:
    QTemporaryDir dir_;
};
