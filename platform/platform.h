#pragma once

#include "engine/refusal.h"
#include "platform/programinfo.h"

#include <QDate>
#include <QPagedPaintDevice>
#include <QString>

#include <memory>

class QSettings;
class QUrl;
class QWidget;

namespace orv {

enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct FileDialogOptions {
    QString title;
    QString filter;        // Qt form: "Description (*.ext)"
    QString defaultSuffix; // added when the user types a name without one
    QString folder;        // where the dialog opens; its file name field stays empty
};

// Everything the program takes from the desktop: modal questions, the browser, file and print
// dialogs, the clock, chance, settings and ending the process. Production talks to Qt; tests
// install a recording stand-in so no test ever waits on a dialog.
class Platform {
public:
    virtual ~Platform() = default;

    virtual MessageAnswer showMessage(QWidget* parent, const QString& text, MessageIcon icon,
                                      MessageButtons buttons, const QString& caption) = 0;
    // Hands an address to the desktop; returns whether the desktop took it.
    virtual bool openUrl(const QUrl& url) = 0;
    // Empty when the user cancelled.
    virtual QString getOpenFileName(QWidget* parent, const FileDialogOptions& options) = 0;
    virtual QString getSaveFileName(QWidget* parent, const FileDialogOptions& options) = 0;
    // Lets the user choose and set up a printer for a document named `name`, the selection
    // offered when `selectionChosen`; null when cancelled. Print everything to it: what goes
    // to it (the selection or all) is the caller's to decide.
    virtual std::unique_ptr<QPagedPaintDevice> choosePrinter(QWidget* parent, const QString& name,
                                                             bool selectionChosen) = 0;
    virtual QDate currentDate() = 0;
    // A whole number from lowest to highest, both included, each equally likely.
    virtual int randomBetween(int lowest, int highest) = 0;
    virtual std::unique_ptr<QSettings> settings() = 0;
    // Ends the process once control returns to the event loop.
    virtual void quit() = 0;
};

Platform& platform();
// Installs a stand-in; nullptr puts the production platform back.
void setPlatform(Platform* replacement);

// The file a name chosen in the Open dialog stands for: the name itself when that file exists
// or the name ends in the suffix ("xorv" is a saved reading's name already), otherwise, for a
// name typed without any dot, that name with "." and the suffix added.
QString openDialogChoice(const QString& chosen, const QString& suffix);

// What the Open dialog says, over itself, when the chosen name is no file.
QString fileNotFoundMessage(const QString& path);

// The common case: a modal message with the program title as caption.
MessageAnswer showMessage(QWidget* parent, const QString& text, MessageIcon icon,
                          MessageButtons buttons = MessageButtons::Ok,
                          const QString& caption = kProgramTitle);

} // namespace orv
