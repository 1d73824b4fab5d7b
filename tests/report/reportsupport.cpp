/*
 * Flattens a QTextDocument into runs of one look for comparing, and lists the text under link
 * formats. It also builds the program's main window through its own orv::WindowManager with a
 * Reading's inputs entered. runsOf sends every fragment through runOf and then merged, so
 * fragments of equal look compare as one run. ReadingOnScreen resets modStavemancy, shows the main
 * window and fills it before it clicks Generate.
 */
#include "reportsupport.h"

#include "engine/modstavemancy.h"
#include "ui/windows/frmdisplay.h"
#include "ui/windows/frmmain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

// Lets gtest show a run in failure output; paragraph breaks print as <CRLF> so they stay visible,
// e.g. bold red "a\r\nb" prints {"a<CRLF>b" bold #ff0000}.
void PrintTo(const TextRun& run, std::ostream* os) {
    QString text = run.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("<CRLF>"));
    *os << '{' << '"' << text.toStdString() << "\" " << (run.bold ? "bold " : "regular ")
        << (run.colour.isValid() ? run.colour.name().toStdString() : std::string("default")) << '}';
}

namespace {

// Any weight above QFont::Normal counts as bold, so DemiBold does too; a colour is taken only when
// the format sets a foreground brush.
TextRun runOf(const QString& text, const QTextCharFormat& format) {
    return {text, format.fontWeight() > QFont::Normal,
            format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                             : QColor()};
}

} // namespace

// Reads the format ranges laid over each block's layout, not the character formats of its
// fragments.
QStringList linksShownIn(const QTextDocument* document) {
    QStringList links;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
            if (range.format.isAnchor())
                links.append(block.text().mid(range.start, range.length));
        }
    }
    return links;
}

QList<TextRun> runsOf(const QTextDocument* document) {
    QList<TextRun> runs;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block != document->begin())
            runs.append(runOf(QStringLiteral("\r\n"), block.charFormat()));
        for (auto it = block.begin(); !it.atEnd(); ++it)
            runs.append(runOf(it.fragment().text(), it.fragment().charFormat()));
    }
    return merged(runs);
}

QList<TextRun> merged(const QList<TextRun>& runs) {
    QList<TextRun> out;
    for (const TextRun& run : runs) {
        if (run.text.isEmpty())
            continue;
        // Empty runs are dropped first, so they never split two runs of one look: bold "A", empty
        // regular, bold "B" become one bold "AB".
        if (!out.isEmpty() && out.last().bold == run.bold && out.last().colour == run.colour)
            out.last().text += run.text;
        else
            out.append(run);
    }
    return out;
}

// windows_ is declared before main_, so the manager is built before createMainWindow is called on
// it.
ReadingOnScreen::ReadingOnScreen(const Reading& reading, bool generate)
    : main_(windows_.createMainWindow()) {
    modStavemancy::reset();
    main_->show();
    enterInputs(main_, reading);
    if (generate)
        main_->cmdStavemancy_Click();
}

// The manager deletes the windows, rather than closing them: closing would take the program's
// way out.
ReadingOnScreen::~ReadingOnScreen() = default;

// main_ is a QPointer, so this returns nullptr once the window has been deleted.
frmMain* ReadingOnScreen::mainWindow() const {
    return main_;
}

QWidget* ReadingOnScreen::readingWindow() const {
    return windows_.readingWindow();
}

void enterInputs(QWidget* mainWindow, const Reading& reading) {
    mainWindow->findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(reading.name);
    const auto pick = [mainWindow](const char* list, const QString& text) {
        auto* box = mainWindow->findChild<QComboBox*>(QString::fromLatin1(list));
        // findText needs the whole text; with no match it gives -1, and setCurrentIndex(-1) leaves
        // the box with no current item, so a month of "Smarch" empties cmbMonth.
        box->setCurrentIndex(box->findText(text));
    };
    pick("cmbDate", QString::number(reading.day));
    pick("cmbMonth", reading.month);
    pick("cmbYear", QString::number(reading.year));
}
