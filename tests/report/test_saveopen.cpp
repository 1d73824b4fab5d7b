/*
 * Saves readings from the report window to .orv files and opens them from the main window,
 * checking the file bytes, the dialogs asked for and the messages shown. Each line of a file is
 * built with line(), the encoded text in code page 1252 ending in CR LF, and files are read and
 * written whole in a temporary directory. The tests queue file names and answers on the
 * FakePlatform before clicking, leave a queue empty to cancel, and read back the dialogs and
 * messages it recorded. The name a save writes comes from modStavemancy::strName; the other inputs
 * come from the ReadingOnScreen.
 */
#include "engine/modstavemancy.h"
#include "persistence/codepage.h"
#include "persistence/savedreading.h"
#include "persistence/scrambler.h"
#include "ui/windows/frmdisplay.h"
#include "ui/windows/frmsave.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include <optional>

#include "reportsupport.h"
#include "support/fakeplatform.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace {

// The text of the message an open shows when it refuses a file.
const QString kCheckTheFile = QStringLiteral("Please Check The File.");

QByteArray line(const char* value) {
    // The CR LF is appended after the encoding, so it is written as is.
    return orv::toCp1252Bytes(orv::EncodeText(QString::fromLatin1(value))) + "\r\n";
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads as empty, so a missing file compares equal to no bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // A failing ASSERT here ends only this helper, not the calling test.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

struct Inputs {
    QString name, date, month, year;
    friend bool operator==(const Inputs&, const Inputs&) = default;
};

// GoogleTest finds this PrintTo by argument lookup and uses it in failure messages; names longer
// than 40 characters are cut and marked with dots.
void PrintTo(const Inputs& i, std::ostream* os) {
    *os << '{' << i.name.left(40).toStdString() << (i.name.size() > 40 ? "..." : "") << ", "
        << i.date.toStdString() << ", " << i.month.toStdString() << ", " << i.year.toStdString()
        << '}';
}

Inputs inputsOf(QWidget* main) {
    const auto list = [main](const char* name) {
        // Each widget is found by object name, and a missing one gives a null pointer, so the main
        // window must have txtName, cmbDate, cmbMonth and cmbYear.
        return main->findChild<QComboBox*>(QString::fromLatin1(name))->currentText();
    };
    return {main->findChild<QLineEdit*>(QStringLiteral("txtName"))->text(), list("cmbDate"),
            list("cmbMonth"), list("cmbYear")};
}

void clickOpen(QWidget* main) {
    main->findChild<QPushButton*>(QStringLiteral("cmdOpen"))->click();
}

class SaveAndOpen : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    // desktop is declared before dir, so the directory is removed before the platform goes.
    FakePlatform desktop;
    QTemporaryDir dir;
};

TEST_F(SaveAndOpen, SavingThenOpeningGivesTheSameInputsAndReading) {
    ReadingOnScreen windows(
        {QStringLiteral("  ANNA MARIA "), 29, QStringLiteral("February"), 1980});
    QString firstReport;
    {
        // The report lives in its own scope, so it is destroyed before the reading window goes
        // back to the main window.
        frmSave report(windows.manager(), windows.readingWindow());
        firstReport = report.RTB->toPlainText();
        desktop.saveFileNames.enqueue(path(QStringLiteral("anna.orv")));
        report.cmdSave->click();
    }
    ASSERT_EQ(desktop.saveDialogs.size(), 1);
    EXPECT_EQ(desktop.saveDialogs[0].title, QStringLiteral("Kestra Free Orvalin"));
    EXPECT_EQ(desktop.saveDialogs[0].filter, QStringLiteral("Kestra Free Orvalin (*.orv)"));
    EXPECT_EQ(desktop.saveDialogs[0].defaultSuffix, QStringLiteral("orv"));
    EXPECT_TRUE(desktop.messages.isEmpty());
    // The stored name is the trimmed one; the day and year are plain numbers.
    EXPECT_EQ(readAll(path(QStringLiteral("anna.orv"))),
              line("ANNA MARIA") + line("29") + line("February") + line("1980"));

    // Back returns to the main window, where other inputs are entered so the open has something to
    // overwrite.
    windows.manager().readingWindow()->cmdBack_Click();
    enterInputs(windows.mainWindow(),
                {QStringLiteral("SOMEONE ELSE"), 3, QStringLiteral("July"), 2001});
    desktop.openFileNames.enqueue(path(QStringLiteral("anna.orv")));
    clickOpen(windows.mainWindow());
    ASSERT_EQ(desktop.openDialogs.size(), 1);
    EXPECT_EQ(desktop.openDialogs[0].title, QStringLiteral("Select the source file"));
    EXPECT_EQ(desktop.openDialogs[0].filter, QStringLiteral("Kestra Free Orvalin (*.orv)"));
    EXPECT_EQ(desktop.openDialogs[0].defaultSuffix, QStringLiteral("orv"));
    EXPECT_EQ(inputsOf(windows.mainWindow()),
              (Inputs{QStringLiteral("ANNA MARIA"), QStringLiteral("29"),
                      QStringLiteral("February"), QStringLiteral("1980")}));
    EXPECT_TRUE(desktop.messages.isEmpty());
    ASSERT_NE(windows.manager().readingWindow(), nullptr);
    // A successful open hides the main window and leaves a reading window, and a report built from
    // it repeats the first report's text exactly.
    EXPECT_FALSE(windows.mainWindow()->isVisible());
    frmSave again(windows.manager(), windows.readingWindow());
    EXPECT_EQ(again.RTB->toPlainText(), firstReport);
}

TEST_F(SaveAndOpen, OnlyNamesEndingInLowerCaseOrvAreOpened) {
    const struct {
        const char* file;
        bool opened;
    } cases[] = {
        {"x.orv", true},  {"xorv", true},       {"x.ORV", false},
        {"x.Orv", false}, {"x.orv.bak", false}, {"x.txt", false},
    };
    // Each case builds fresh windows and writes the same valid file under its name, so only the
    // name decides; "xorv" opening shows the check is on the last three characters, and ".ORV"
    // failing shows it is case-sensitive.
    for (const auto& c : cases) {
        desktop.messages.clear();
        ReadingOnScreen windows({QStringLiteral("START"), 15, QStringLiteral("June"), 1975}, false);
        writeAll(path(QString::fromLatin1(c.file)),
                 line("BO") + line("7") + line("March") + line("1990"));
        desktop.openFileNames.enqueue(path(QString::fromLatin1(c.file)));
        clickOpen(windows.mainWindow());
        // An accepted file replaces the inputs and opens a reading window; a refused one shows one
        // critical message, keeps START and has no reading window.
        if (c.opened) {
            EXPECT_TRUE(desktop.messages.isEmpty()) << c.file;
            EXPECT_EQ(inputsOf(windows.mainWindow()).name, QStringLiteral("BO")) << c.file;
            EXPECT_NE(windows.manager().readingWindow(), nullptr) << c.file;
        } else {
            ASSERT_EQ(desktop.messages.size(), 1) << c.file;
            EXPECT_EQ(desktop.messages[0].text, kCheckTheFile);
            EXPECT_EQ(desktop.messages[0].icon, orv::MessageIcon::Critical);
            EXPECT_EQ(desktop.messages[0].caption, QStringLiteral("Kestra Orvalin"));
            EXPECT_EQ(inputsOf(windows.mainWindow()).name, QStringLiteral("START")) << c.file;
            EXPECT_EQ(windows.manager().readingWindow(), nullptr) << c.file;
        }
    }
}

TEST_F(SaveAndOpen, CancelEndsEitherCommandQuietly) {
    ReadingOnScreen windows({QStringLiteral("ANNA"), 5, QStringLiteral("April"), 1980});
    {
        frmSave report(windows.manager(), windows.readingWindow());
        report.cmdSave->click(); // no file name scripted: the dialog is cancelled
    }
    EXPECT_EQ(desktop.saveDialogs.size(), 1);
    // Nothing was written, so the temporary directory stays empty.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    windows.manager().readingWindow()->cmdBack_Click();
    const Inputs before = inputsOf(windows.mainWindow());
    // No open name is queued either, so this dialog is cancelled too and the main window stays
    // shown with its inputs.
    clickOpen(windows.mainWindow());
    EXPECT_EQ(desktop.openDialogs.size(), 1);
    EXPECT_EQ(inputsOf(windows.mainWindow()), before);
    EXPECT_TRUE(windows.mainWindow()->isVisible());
    EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(SaveAndOpen, AFailedSaveIsToldAndLeavesTheEarlierFileAsItWas) {
    const QString earlier = path(QStringLiteral("earlier.orv"));
    writeAll(earlier, line("OLD") + line("1") + line("May") + line("1950"));
    // Three targets that cannot be written: a file in a directory that does not exist, a path that
    // is itself a directory, and a path under a regular file.
    QDir(dir.path()).mkdir(QStringLiteral("folder.orv"));
    writeAll(path(QStringLiteral("plain.txt")), "x");
    ReadingOnScreen windows({QStringLiteral("ANNA"), 5, QStringLiteral("April"), 1980});
    const struct {
        QString name; // as Generate stored it
        QString target;
    } cases[] = {
        {QStringLiteral("ANNA"), path(QStringLiteral("missing/x.orv"))},
        {QStringLiteral("ANNA"), path(QStringLiteral("folder.orv"))},
        {QStringLiteral("ANNA"), path(QStringLiteral("plain.txt/x.orv"))},
    };
    frmSave report(windows.manager(), windows.readingWindow());
    for (const auto& c : cases) {
        desktop.messages.clear();
        // The save writes the name held in modStavemancy::strName, so each case sets it.
        modStavemancy::strName = c.name;
        desktop.saveFileNames.enqueue(c.target);
        report.cmdSave->click();
        ASSERT_EQ(desktop.messages.size(), 1) << c.target.toStdString();
        const QString text = desktop.messages[0].text;
        // The message starts with a fixed sentence, the target in the platform's native separators
        // and a blank line.
        EXPECT_TRUE(text.startsWith(QStringLiteral("The reading could not be saved as\n") +
                                    QDir::toNativeSeparators(c.target) + QStringLiteral("\n\n")))
            << text.toStdString();
        // With the blank line at i, the text must be longer than i + 8, so at least seven
        // characters of reason follow it; at i = 50 the text needs 59 characters or more.
        EXPECT_GT(text.size(), text.indexOf(QStringLiteral("\n\n")) + 8) << "a reason is given";
        EXPECT_EQ(desktop.messages[0].icon, orv::MessageIcon::Critical);
        EXPECT_EQ(desktop.messages[0].caption, QStringLiteral("Kestra Orvalin"));
        EXPECT_EQ(readAll(earlier), line("OLD") + line("1") + line("May") + line("1950"));
    }
    // Only regular files are listed: folder.orv is a directory, and no other file, partial or
    // temporary, may be left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("earlier.orv"), QStringLiteral("plain.txt")}));
}

#if defined(Q_OS_UNIX)
TEST_F(SaveAndOpen, ASaveThroughSomeoneElsesLinkIsRefusedWithItsReason) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can hand a link to someone else";
    const QString earlier = path(QStringLiteral("earlier.orv"));
    writeAll(earlier, line("OLD") + line("1") + line("May") + line("1950"));
    const QString planted = path(QStringLiteral("planted.orv"));
    ASSERT_EQ(
        ::symlink(QFile::encodeName(earlier).constData(), QFile::encodeName(planted).constData()),
        0);
    // lchown changes the owner of the link itself, not of earlier.orv, which it points to.
    ASSERT_EQ(::lchown(QFile::encodeName(planted).constData(), 65534, 65534), 0);
    ReadingOnScreen windows({QStringLiteral("ANNA"), 5, QStringLiteral("April"), 1980});
    frmSave report(windows.manager(), windows.readingWindow());
    desktop.saveFileNames.enqueue(planted);
    report.cmdSave->click();
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_TRUE(desktop.messages[0].text.endsWith(
        QStringLiteral("\n\nIt is a symbolic link that belongs to another user.")))
        << desktop.messages[0].text.toStdString();
    // The link's target keeps its old bytes.
    EXPECT_EQ(readAll(earlier), line("OLD") + line("1") + line("May") + line("1950"));
}
#endif

// A name the file cannot hold (pasted, or typed through an input method) is said before the Save
// dialog opens, naming the characters (an invisible one by its code), with the choice to save
// the reading without them; nothing is asked for a name the file holds as it is.
TEST_F(SaveAndOpen, ANameTheFileCannotHoldIsSaidBeforeTheSaveDialog) {
    const QString earlier = path(QStringLiteral("earlier.orv"));
    writeAll(earlier, line("OLD") + line("1") + line("May") + line("1950"));
    ReadingOnScreen windows({QStringLiteral("ANNA"), 5, QStringLiteral("April"), 1980});
    frmSave report(windows.manager(), windows.readingWindow());
    const struct {
        const char* what;
        QString name; // as Generate stored it
        std::optional<orv::MessageAnswer> answer;
        const char* named; // in the message
        QByteArray saved;  // empty: the earlier file is left as it was
    } cases[] = {
        {"declined", QStringLiteral("ANNA \u4e2d"), orv::MessageAnswer::No, "\u4e2d", {}},
        {"accepted", QStringLiteral("\u4e2d ANNA"), orv::MessageAnswer::Yes, "\u4e2d",
         line("ANNA") + line("5") + line("April") + line("1980")},
        {"invisible", QStringLiteral("AN\u008dNA"), orv::MessageAnswer::Yes, "U+008D",
         line("ANNA") + line("5") + line("April") + line("1980")},
        {"nothing left", QStringLiteral("\u4e2d\u4f1f"), std::nullopt, "\u4e2d \u4f1f", {}},
        {"holdable", QStringLiteral("ANNA MARIA"), std::nullopt, nullptr,
         line("ANNA MARIA") + line("5") + line("April") + line("1980")},
    };
    for (const auto& c : cases) {
        // Each case starts from the same earlier file and from empty records and answers.
        writeAll(earlier, line("OLD") + line("1") + line("May") + line("1950"));
        desktop.messages.clear();
        desktop.saveDialogs.clear();
        desktop.answers.clear();
        // A case without an answer queues none.
        if (c.answer)
            desktop.answers.enqueue(*c.answer);
        int dialogsWhenAsked = -1;
        // The hook records how many save dialogs had opened when the message was shown, so 0 means
        // the message came first.
        desktop.onMessage = [&](const FakePlatform::Message&) {
            dialogsWhenAsked = int(desktop.saveDialogs.size());
        };
        modStavemancy::strName = c.name;
        desktop.saveFileNames.enqueue(earlier);
        report.cmdSave->click();
        // The hook is dropped before dialogsWhenAsked goes out of scope, and any unused file name
        // is cleared so it cannot reach the next case.
        desktop.onMessage = nullptr;
        desktop.saveFileNames.clear();
        if (c.named) {
            ASSERT_EQ(desktop.messages.size(), 1) << c.what;
            EXPECT_EQ(dialogsWhenAsked, 0) << c.what << ": asked only after the dialog";
            const QString text = desktop.messages[0].text;
            EXPECT_TRUE(text.startsWith(QStringLiteral("The name holds characters that a saved "
                                                       "reading cannot keep: ") +
                                        QString::fromUtf8(c.named)))
                << c.what << ": " << text.toStdString();
            // A name with something left to save offers Yes and No; one with nothing left offers
            // only OK.
            EXPECT_EQ(desktop.messages[0].buttons,
                      c.answer ? orv::MessageButtons::YesNo : orv::MessageButtons::Ok)
                << c.what;
        } else {
            EXPECT_TRUE(desktop.messages.isEmpty()) << c.what;
        }
        // An empty saved means no save dialog opened and the earlier file keeps its old bytes;
        // otherwise one dialog writes the expected bytes. In the accepted case both the leading
        // character and the space after it are gone, giving line("ANNA").
        EXPECT_EQ(desktop.saveDialogs.size(), c.saved.isEmpty() ? 0 : 1) << c.what;
        EXPECT_EQ(readAll(earlier), c.saved.isEmpty()
                                        ? line("OLD") + line("1") + line("May") + line("1950")
                                        : c.saved)
            << c.what;
    }
    // The reading on screen keeps its name; only the file goes without the characters.
    EXPECT_EQ(modStavemancy::strName, QStringLiteral("ANNA MARIA"));
}

// A reading whose lines end in a line feed alone reads as one line, as always; the line feeds in
// it, which the file cannot hold, are left out of the name, so the reading can be saved again.
TEST_F(SaveAndOpen, AReadingThatOpensCanBeSavedAgain) {
    const QString lf = path(QStringLiteral("unix.orv"));
    // The line feed byte within a line decodes to an invisible control, whose own scrambled
    // byte would be a line feed.
    ASSERT_EQ(orv::DecodeText(orv::fromCp1252Bytes("\n")), QString(QChar(0x8d)));
    QByteArray bytes;
    // Each value ends in a bare line feed instead of CR LF.
    for (const char* value : {"ANNA", "5", "April", "1980"})
        bytes += orv::toCp1252Bytes(orv::EncodeText(QString::fromLatin1(value))) + "\n";
    writeAll(lf, bytes);
    ReadingOnScreen windows({QStringLiteral("ANNA"), 5, QStringLiteral("April"), 1980});
    windows.manager().readingWindow()->cmdBack_Click();
    desktop.openFileNames.enqueue(lf);
    clickOpen(windows.mainWindow());
    // The opened name must be savable as it stands, without the U+008D that the line feeds decode
    // to, and must begin with the first value.
    const QString name = inputsOf(windows.mainWindow()).name;
    EXPECT_TRUE(orv::unsavableNameReason(name).isEmpty()) << name.toStdString();
    EXPECT_FALSE(name.contains(QChar(0x8d)));
    EXPECT_TRUE(name.startsWith(QStringLiteral("ANNA"))) << name.toStdString();

    ASSERT_NE(windows.manager().readingWindow(), nullptr);
    desktop.messages.clear();
    // Saving the opened reading to a new file must show no message and write bytes; on failure
    // every message text is printed, joined by bars.
    frmSave report(windows.manager(), windows.readingWindow());
    desktop.saveFileNames.enqueue(path(QStringLiteral("again.orv")));
    report.cmdSave->click();
    EXPECT_TRUE(desktop.messages.isEmpty())
        << desktop.messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(readAll(path(QStringLiteral("again.orv"))).isEmpty());
}

} // namespace
