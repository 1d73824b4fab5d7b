#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <QPointer>

#include <ostream>

#include "ui/windows/frmmain.h"
#include "ui/windows/windowmanager.h"

class QTextDocument;
class QWidget;

// A stretch of report text with one look: its bold flag and colour (invalid when the text
// keeps the box's default colour), as the document holds them.
struct TextRun {
    QString text;
    bool bold = false;
    QColor colour;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};
void PrintTo(const TextRun& run, std::ostream* os);

// The document as runs; each paragraph break is "\r\n" in the look of the paragraph it starts.
QList<TextRun> runsOf(const QTextDocument* document);

// The stretches of text shown as links.
QStringList linksShownIn(const QTextDocument* document);

// Joins neighbouring runs of the same look.
QList<TextRun> merged(const QList<TextRun>& runs);

// The main window and a reading on the reading window, for the given inputs.
struct Reading {
    QString name = QStringLiteral("ANNA");
    int day = 5;
    QString month = QStringLiteral("April");
    int year = 1980;
};

// The program's main window with the inputs entered and, unless asked not to, Generate run on
// them; its windows are made by a window manager of its own.
class ReadingOnScreen {
public:
    explicit ReadingOnScreen(const Reading& reading, bool generate = true);
    ~ReadingOnScreen();
    ReadingOnScreen(const ReadingOnScreen&) = delete;
    ReadingOnScreen& operator=(const ReadingOnScreen&) = delete;
    orv::WindowManager& manager() { return windows_; }
    frmMain* mainWindow() const;
    QWidget* readingWindow() const; // nullptr when Generate refused the inputs

private:
    orv::WindowManager windows_;
    QPointer<frmMain> main_;
};

// Fills the main window's inputs as a user would leave them.
void enterInputs(QWidget* mainWindow, const Reading& reading);
