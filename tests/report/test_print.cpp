/*
 * Prints the report window to a PDF and checks the result with the poppler command-line tools:
 * pdfinfo gives the page count, pdftotext the text of each page, pdffonts the fonts, and pdftoppm
 * a page image that is scanned for colours. Each test sets desktop.printToPdf before
 * cmdPrint_Click, or leaves it unset so the print is cancelled, then reads both the file and the
 * print dialogs and messages the FakePlatform recorded. The fixture skips every test when
 * pdftotext or pdftoppm cannot be found.
 */
#include "ui/windows/frmsave.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>

#include "reportsupport.h"
#include "support/fakeplatform.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

// Runs one of poppler's tools on a printed file and returns what it writes.
QString poppler(const QString& tool, const QStringList& arguments) {
    // A tool that cannot start, runs past 60 seconds or exits with a non-zero code yields an empty
    // string, so callers see no output rather than an error.
    QProcess run;
    run.start(tool, arguments);
    if (!run.waitForFinished(60000) || run.exitCode() != 0)
        return {};
    return QString::fromUtf8(run.readAllStandardOutput());
}

int pageCount(const QString& pdf) {
    const QString info = poppler(QStringLiteral("pdfinfo"), {pdf});
    const qsizetype at = info.indexOf(QStringLiteral("Pages:"));
    // The six characters of "Pages:" are skipped and the rest of that line is read as a number, so
    // "Pages:   3" gives 3; a failed tool run or a missing label gives 0.
    return at < 0 ? 0 : info.mid(at + 6).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
}

// The printed text, page after page; joined up it compares like the box's own text (the font's
// ligatures spelled out). Nothing is added to a page: no page number at its foot.
QString printedText(const QString& pdf) {
    QString all;
    const int pages = pageCount(pdf);
    for (int page = 1; page <= pages; ++page) {
        const QString number = QString::number(page);
        // Each page is extracted on its own to standard output, then NFKC-normalised and
        // whitespace-simplified so it compares with the box's toPlainText().simplified().
        const QString text = poppler(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                                      pdf, QStringLiteral("-")})
                                 .normalized(QString::NormalizationForm_KC)
                                 .simplified();
        // A page whose text ends in a space and its own number counts as numbered; the pages are
        // then joined with one space.
        EXPECT_FALSE(text.endsWith(QLatin1Char(' ') + number)) << "page " << page << " is numbered";
        all += (all.isEmpty() ? QString() : QStringLiteral(" ")) + text;
    }
    return all;
}

// A pixel matches when its red, green and blue differences add up to less than 24, so (120, 5, 3)
// matches (128, 0, 0) with 8 + 5 + 3 = 16; alpha is ignored and the scan stops at the first match.
bool hasColour(const QImage& page, QColor wanted) {
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (qAbs(c.red() - wanted.red()) + qAbs(c.green() - wanted.green()) +
                    qAbs(c.blue() - wanted.blue()) <
                24)
                return true;
        }
    }
    return false;
}

class Printing : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            GTEST_SKIP() << "poppler-utils is not installed";
        pdf = dir.filePath(QStringLiteral("report.pdf"));
    }

    // Declared first, so it is constructed before the windows and the report and destroyed after
    // them.
    FakePlatform desktop;
    ReadingOnScreen windows{Reading{QStringLiteral("ANNA"), 5, QStringLiteral("April"), 1980}};
    frmSave report{windows.manager(), windows.readingWindow()};
    QTemporaryDir dir;
    QString pdf;
};

TEST_F(Printing, WithNothingSelectedTheWholeReportPrintsInItsColours) {
    desktop.printToPdf = pdf;
    report.cmdPrint_Click();
    // One print dialog is expected, recorded as false when nothing is selected.
    EXPECT_EQ(desktop.printDialogs, QList<bool>{false});
    const QString printed = printedText(pdf);
    EXPECT_EQ(printed, report.RTB->toPlainText().simplified());
    EXPECT_GE(pageCount(pdf), 2); // the reading runs over a page
    // Some embedded font must be bold, so the report's bold runs survive printing.
    EXPECT_TRUE(poppler(QStringLiteral("pdffonts"), {pdf}).contains(QStringLiteral("Bold")));

    // Only page 1 is rendered, at 100 dpi, and read back from page-1.png in the temporary
    // directory.
    ASSERT_TRUE(poppler(QStringLiteral("pdftoppm"),
                        {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                         QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                         QStringLiteral("1"), pdf, dir.filePath(QStringLiteral("page"))})
                    .isNull());
    const QImage page(dir.filePath(QStringLiteral("page-1.png")));
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(hasColour(page, QColor(128, 0, 0))); // section title
    EXPECT_TRUE(hasColour(page, QColor(0, 128, 0))); // values
    EXPECT_TRUE(hasColour(page, QColor(0, 0, 255))); // the address, as a link
}

TEST_F(Printing, ASelectionPrintsAloneWhateverTheDialogSays) {
    const QString text = report.RTB->toPlainText();
    // The selection runs from the start of the name line up to, but not including, the sun-sign
    // heading; the line break inside it simplifies to the single space in the expected text.
    const int from = int(text.indexOf(QStringLiteral("Name :- ")));
    const int to = int(text.indexOf(QStringLiteral("Orvalin Reading for Sun Sign")));
    QTextCursor selection(report.RTB->document());
    selection.setPosition(from);
    selection.setPosition(to, QTextCursor::KeepAnchor);
    report.RTB->setTextCursor(selection);
    desktop.printToPdf = pdf;
    report.cmdPrint_Click();
    EXPECT_EQ(desktop.printDialogs, QList<bool>{true});
    EXPECT_EQ(printedText(pdf), QStringLiteral("Name :- ANNA Date Of Birth :- April/5/1980"));
}

TEST_F(Printing, TheDesktopsColoursDoNotReachThePaper) {
    // Prints a window to <name>.pdf and returns its first page rendered at 60 dpi; a failed render
    // gives a null image.
    const auto firstPage = [this](frmSave& window, const QString& name) {
        desktop.printToPdf = dir.filePath(name + QStringLiteral(".pdf"));
        window.cmdPrint_Click();
        poppler(QStringLiteral("pdftoppm"),
                {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                 QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                 QStringLiteral("1"), desktop.printToPdf, dir.filePath(name)});
        return QImage(dir.filePath(name + QStringLiteral("-1.png")));
    };
    const QImage plain = firstPage(report, QStringLiteral("plain"));
    ASSERT_FALSE(plain.isNull());

    // Light text on dark ground, and a light link colour, as a dark desktop theme has them.
    const QPalette before = QApplication::palette();
    QPalette dark(QColor(238, 238, 236), QColor(53, 53, 53));
    dark.setColor(QPalette::Base, QColor(45, 45, 45));
    dark.setColor(QPalette::Text, QColor(238, 238, 236));
    dark.setColor(QPalette::Link, QColor(120, 170, 255));
    // The palette is set before the second report is built, so that report composes its text under
    // the dark theme.
    QApplication::setPalette(dark);
    {
        frmSave themed{windows.manager(), windows.readingWindow()};
        const QImage page = firstPage(themed, QStringLiteral("dark"));
        // Pixel-for-pixel equality: any colour taken from the palette would change the page.
        EXPECT_TRUE(page == plain) << "the printed page changed with the desktop's palette";
    }
    // Restoring the application palette keeps later tests in this process on the earlier colours.
    QApplication::setPalette(before);
}

TEST_F(Printing, CancelPrintsNothing) {
    report.cmdPrint_Click(); // the stand-in dialog is cancelled when no file is scripted
    EXPECT_EQ(desktop.printDialogs.size(), 1);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(desktop.messages.isEmpty());
}

} // namespace
