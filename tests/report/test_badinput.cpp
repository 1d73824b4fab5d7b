/*
 * Writes files of bad or odd shapes as saved readings and opens each through the main window's
 * Open button, with the fake desktop answering the dialog. Each BadFile row gives the bytes, the
 * messages expected in order, the three lists' texts afterwards, and whether a reading came up or
 * the file was turned away whole. The expected name comes from parsing the same bytes, so the
 * window is checked against the parser rather than against a literal. Every run must also end
 * within a time limit. A second test opens paths that cannot be read at all and expects one
 * critical message and no change.
 */
#include "engine/birthdetails.h"
#include "persistence/codepage.h"
#include "persistence/savedreading.h"
#include "persistence/scrambler.h"
#include "ui/windows/frmdisplay.h"
#include "ui/windows/frmsave.h"
#include "ui/windows/opencommand.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include "reportsupport.h"
#include "support/fakeplatform.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Builds one saved-reading line as the program writes it: the text goes through EncodeText, then
// becomes code page 1252 bytes, then gets CRLF.
QByteArray line(const char* value) {
    return orv::toCp1252Bytes(orv::EncodeText(QString::fromLatin1(value))) + "\r\n";
}

// All byte values except CR, 255 in all, so the file holds every other byte but has no CRLF
// anywhere.
QByteArray everyByteButCr() {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b) {
        if (b != '\r')
            bytes.append(char(b));
    }
    return bytes;
}

// What the main window's name box shows after a file's first line went into it: the characters a
// saved reading cannot hold (a line feed inside the line) left out, so it can be saved again.
QString nameFrom(const QByteArray& bytes) {
    // Parsing the file's own bytes keeps the expected name in step with the reader for every row.
    return orv::savableName(orv::parseSavedReading(bytes).name);
}

// The one message for a file turned away for a value too long, after the file's path.
QStringList refusal(const char* reason) {
    return {QStringLiteral("The saved reading could not be opened:\n<file>\n\n") +
            QString::fromLatin1(reason)};
}

// The inputs on screen before Open; rows expecting k15, kJune and k1975 expect these left
// untouched.
const Reading kStart{QStringLiteral("START"), 15, QStringLiteral("June"), 1975};

struct BadFile {
    const char* what;
    QByteArray bytes;
    QStringList messages;      // what the user is told, in order
    QString date, month, year; // the lists afterwards
    bool reading;              // whether Generate went through
    bool refused = false;      // whether the file was turned away, the name box left as it was
};

// Prints only the label, so a failing 50 MB case does not dump its bytes.
void PrintTo(const BadFile& c, std::ostream* os) {
    *os << c.what;
}

class OpeningAnything : public ::testing::TestWithParam<BadFile> {};

TEST_P(OpeningAnything, NeverBreaksAndEndsAsTheRulesSay) {
    const BadFile& c = GetParam();
    FakePlatform desktop;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reading.orv"));
    {
        // Closing the QFile at the end of this block writes the bytes out before Open reads the
        // path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
    }
    // No Generate yet, so any reading window found afterwards was made by opening the file.
    ReadingOnScreen windows(kStart, false);
    // Queued as the fake desktop's answer to the Open dialog that the click brings up.
    desktop.openFileNames.enqueue(path);
    QElapsedTimer clock;
    clock.start();
    windows.mainWindow()->findChild<QPushButton*>(QStringLiteral("cmdOpen"))->click();
    if (c.reading) {
        // The report of whatever came in opens as well.
        frmSave report(windows.manager(), windows.readingWindow());
        EXPECT_FALSE(report.RTB->toPlainText().isEmpty());
    }
    // Twenty seconds for the whole open, the 50 MB line included, so a reader that loops or crawls
    // fails here instead of hanging the run.
    EXPECT_LT(clock.elapsed(), 20000);

    QStringList told = desktop.messageTexts();
    told.replaceInStrings(QDir::toNativeSeparators(path), QStringLiteral("<file>"));
    EXPECT_EQ(told, c.messages);
    QWidget* main = windows.mainWindow();
    EXPECT_EQ(main->findChild<QLineEdit*>(QStringLiteral("txtName"))->text(),
              c.refused ? kStart.name : nameFrom(c.bytes));
    EXPECT_EQ(main->findChild<QComboBox*>(QStringLiteral("cmbDate"))->currentText(), c.date);
    EXPECT_EQ(main->findChild<QComboBox*>(QStringLiteral("cmbMonth"))->currentText(), c.month);
    EXPECT_EQ(main->findChild<QComboBox*>(QStringLiteral("cmbYear"))->currentText(), c.year);
    // Whether Generate went through is read off the manager holding a reading window; the main
    // window must be hidden exactly then.
    EXPECT_EQ(windows.manager().readingWindow() != nullptr, c.reading);
    EXPECT_EQ(main->isVisible(), !c.reading);
}

const QString kJune = QStringLiteral("June");
const QString k15 = QStringLiteral("15");
const QString k1975 = QStringLiteral("1975");

// Worked rows: "TwoLines" sets day 7 and keeps June 1975. "ListTextsInOtherCase" still lands on
// June and 1975 from "june" and "1975 ". 31 February 1990 gives the February message and no
// reading, though the lists show its values. A 32768-byte name and a day line of 1 MiB plus one
// byte are refused whole, while 32767 bytes fit.
INSTANTIATE_TEST_SUITE_P(
    Files, OpeningAnything,
    ::testing::Values(
        BadFile{"Empty", {}, {orv::kEnterNameMessage}, k15, kJune, k1975, false},
        BadFile{
            "OnlyLineEnds", "\r\n\r\n\r\n\r\n", {orv::kEnterNameMessage}, k15, kJune, k1975, false},
        BadFile{"TwoLines", line("BO") + line("7"), {}, QStringLiteral("7"), kJune, k1975, true},
        BadFile{"NoListEntry",
                line("X") + line("32") + line("Smarch") + line("1899"),
                {},
                k15,
                kJune,
                k1975,
                true},
        BadFile{"ListTextsInOtherCase",
                line("X") + line("7") + line("june") + line("1975 "),
                {},
                QStringLiteral("7"),
                kJune,
                k1975,
                true},
        BadFile{"DayTheMonthLacks",
                line("X") + line("31") + line("February") + line("1990"),
                {orv::kFebruaryMessage},
                QStringLiteral("31"),
                QStringLiteral("February"),
                QStringLiteral("1990"),
                false},
        BadFile{"NulBytes",
                QByteArray(16, '\0') + "\r\n" + QByteArray(3, '\0'),
                {},
                k15,
                kJune,
                k1975,
                true},
        BadFile{"EveryByte", everyByteButCr(), {}, k15, kJune, k1975, true},
        BadFile{"LineFeedsOnly", "ANNA\n5\nMay\n1980\n", {}, k15, kJune, k1975, true},
        BadFile{"FiftyMegabyteLine", QByteArray(50 << 20, char(0xBE)),
                refusal("One of its lines is longer than a saved reading can be."), k15, kJune,
                k1975, false, true},
        BadFile{"NameJustFitsTheNameBox",
                QByteArray(32767, char('A' + orv::kScrambleAddend)) + "\r\n" + line("3") +
                    line("March") + line("2000"),
                {},
                QStringLiteral("3"),
                QStringLiteral("March"),
                QStringLiteral("2000"),
                true},
        BadFile{"NameLongerThanTheNameBox",
                QByteArray(32768, char('A' + orv::kScrambleAddend)) + "\r\n" + line("3") +
                    line("March") + line("2000"),
                refusal("Its name is longer than the 32767 characters the name box holds."), k15,
                kJune, k1975, false, true},
        BadFile{"DayLineBeyondTheReadersCap",
                line("ANNA") + QByteArray((1 << 20) + 1, char('3' + orv::kScrambleAddend)) +
                    "\r\n" + line("March") + line("2000"),
                refusal("One of its lines is longer than a saved reading can be."), k15, kJune,
                k1975, false, true},
        BadFile{"BlankName",
                line("   ") + line("3") + line("March") + line("2000"),
                {},
                QStringLiteral("3"),
                QStringLiteral("March"),
                QStringLiteral("2000"),
                true}),
    [](const auto& info) { return std::string(info.param.what); });

// Paths that cannot be opened as files: a folder, a missing file, a bare relative name, and on
// Unix a pipe with no writer and a file without permissions. Each must give exactly one critical
// message naming the path, leave the name box as START and open no reading.
TEST(OpeningAnything, WhatCannotBeReadIsToldAndChangesNothing) {
    FakePlatform desktop;
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("folder.orv"));
    QStringList paths{dir.filePath(QStringLiteral("folder.orv")),
                      dir.filePath(QStringLiteral("missing.orv")), QStringLiteral("ab")};
#if defined(Q_OS_UNIX)
    // A pipe named like a saved reading would keep a reader waiting for a writer.
    const QString pipe = dir.filePath(QStringLiteral("pipe.orv"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    paths.append(pipe);

    const QString locked = dir.filePath(QStringLiteral("locked.orv"));
    if (geteuid() != 0) { // the superuser reads everything
        QFile file(locked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(line("X"));
        file.close();
        // Clearing every permission bit makes the file unreadable to its owner too.
        file.setPermissions({});
        paths.append(locked);
    }
#endif
    ReadingOnScreen windows(kStart, false);
    for (const QString& path : paths) {
        // Cleared on each pass, so the one-message check counts only this path's messages.
        desktop.messages.clear();
        // Called directly with the path, skipping the dialog, so paths a dialog would never return
        // can be tried.
        orv::OpenSavedReadingFile(windows.mainWindow(), path);
        ASSERT_EQ(desktop.messages.size(), 1) << path.toStdString();
        const QString text = desktop.messages[0].text;
        EXPECT_TRUE(text.startsWith(QStringLiteral("The saved reading could not be opened:\n") +
                                    QDir::toNativeSeparators(path) + QStringLiteral("\n\n")))
            << text.toStdString();
        EXPECT_EQ(desktop.messages[0].icon, orv::MessageIcon::Critical);
        EXPECT_EQ(windows.mainWindow()->findChild<QLineEdit*>(QStringLiteral("txtName"))->text(),
                  QStringLiteral("START"));
        EXPECT_EQ(windows.manager().readingWindow(), nullptr);
    }
}

} // namespace
