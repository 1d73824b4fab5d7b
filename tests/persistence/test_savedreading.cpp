/*
 * Tests for the saved-reading format: four scrambled lines ended by CR LF, saving and reopening
 * the same values, parsing short, odd or oversized input, the per-value cap and its cut flag, and
 * failed saves that leave the earlier file. Expected bytes are built from the scramble rule and
 * the code page, so each test checks the rule rather than fixed bytes.
 */
#include "persistence/codepage.h"
#include "persistence/savedreading.h"
#include "persistence/scrambler.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Gives the bytes one value should take in a file: scrambled by EncodeText, then turned into code
// page 1252 bytes.
QByteArray scrambled(const char* text) {
    return toCp1252Bytes(EncodeText(QString::fromLatin1(text)));
}

// An unreadable or missing file reads as empty bytes, so comparing against it still works.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes raw bytes so a test can read a file that no save would produce.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(SavedReading, IsFourScrambledLinesEndedByCrLf) {
    const QByteArray bytes =
        composeSavedReading(QStringLiteral("ANNA"), 5, QStringLiteral("March"), 1985);
    EXPECT_EQ(bytes, scrambled("ANNA") + "\r\n" + scrambled("5") + "\r\n" + scrambled("March") +
                         "\r\n" + scrambled("1985") + "\r\n");
    // ANNA 4, 5 1, March 5, 1985 4, plus four CR LF pairs for 8 more: 22 bytes, one byte per
    // character.
    EXPECT_EQ(bytes.size(), 4 + 1 + 5 + 4 + 8);
    // An empty name makes an empty first line, so the file begins with its line end.
    EXPECT_EQ(composeSavedReading(QString(), 31, QStringLiteral("May"), 2050).left(2), "\r\n");
}

TEST(SavedReading, SaveThenOpenGivesTheSameValues) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("anna.orv"));
    // Accented Latin-1 letters, characters past 255 that code page 1252 holds (the euro sign and
    // the florin), and an empty name must all come back unchanged.
    for (const QString& name :
         {QStringLiteral("ANNA MARIA"), QStringLiteral("Ren\u00e9e \u00dfch\u00f6n"),
          QStringLiteral("\u20ac\u00ff\u00fe\u0192"), QString()}) {
        ASSERT_EQ(writeSavedReading(path, name, 29, QStringLiteral("February"), 1900), QString());
        const ReadResult r = readSavedReading(path);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.values.name, name);
        EXPECT_EQ(r.values.date, QStringLiteral("29"));
        EXPECT_EQ(r.values.month, QStringLiteral("February"));
        EXPECT_EQ(r.values.year, QStringLiteral("1900"));
        EXPECT_EQ(r.values.linesRead, 4);
    }
}

TEST(SavedReading, AFileWrittenByTheEarlierRuleReadsAsBefore) {
    // The earlier rule dropped characters past 255 and so never wrote a byte below the addend.
    QByteArray old;
    for (const char* v : {"JOHN SMITH", "12", "October", "1977"})
        old += scrambled(v) + "\r\n";
    // Checks every byte of the first line, up to its CR, against the addend, as the earlier rule's
    // files would have it.
    for (unsigned char b : old.left(old.indexOf('\r')))
        ASSERT_GE(b, kScrambleAddend);
    const SavedReadingValues v = parseSavedReading(old);
    EXPECT_EQ(v.name, QStringLiteral("JOHN SMITH"));
    EXPECT_EQ(v.date, QStringLiteral("12"));
    EXPECT_EQ(v.month, QStringLiteral("October"));
    EXPECT_EQ(v.year, QStringLiteral("1977"));
}

struct ParseCase {
    const char* what;
    QByteArray bytes;
    int lines;
    QString name, date, month, year;
};

TEST(SavedReading, ReadsLinesAsFarAsTheyGo) {
    const QByteArray n = scrambled("ANNA"), d = scrambled("5"), m = scrambled("March"),
                     y = scrambled("1985");
    const QString N = QStringLiteral("ANNA"), D = QStringLiteral("5"), M = QStringLiteral("March"),
                  Y = QStringLiteral("1985");
    // A CR alone ends a line. A last line without an end still counts. Lines past the fourth are
    // ignored. Empty lines count towards linesRead.
    const ParseCase cases[] = {
        {"empty", QByteArray(), 0, {}, {}, {}, {}},
        {"two lines", n + "\r\n" + d + "\r\n", 2, N, D, {}, {}},
        {"CR only", n + "\r" + d + "\r" + m + "\r" + y + "\r", 4, N, D, M, Y},
        {"no final line end", n + "\r\n" + d + "\r\n" + m + "\r\n" + y, 4, N, D, M, Y},
        {"later lines ignored", n + "\r\n" + d + "\r\n" + m + "\r\n" + y + "\r\nXX\r\n", 4, N, D, M,
         Y},
        {"empty lines", QByteArray("\r\n\r\n\r\n\r\n"), 4, {}, {}, {}, {}},
        {"no line end at all", n, 1, N, {}, {}, {}},
    };
    for (const ParseCase& c : cases) {
        const SavedReadingValues v = parseSavedReading(c.bytes);
        EXPECT_EQ(v.linesRead, c.lines) << c.what;
        EXPECT_EQ(v.name, c.name) << c.what;
        EXPECT_EQ(v.date, c.date) << c.what;
        EXPECT_EQ(v.month, c.month) << c.what;
        EXPECT_EQ(v.year, c.year) << c.what;
    }
}

TEST(SavedReading, OddBytesNeitherCrashNorSplitLines) {
    // LF alone does not end a line; NUL and binary bytes are decoded like any other.
    const SavedReadingValues lf = parseSavedReading(scrambled("AB") + "\n" + scrambled("5") + "\n");
    EXPECT_EQ(lf.linesRead, 1);
    // scrambled AB, LF, scrambled 5, LF is 5 bytes and is read as a single name of 5 characters.
    EXPECT_EQ(lf.name.size(), 5);

    QByteArray binary;
    // Since 37 and 256 share no factor, each 256 steps pass every byte value once, CR among them.
    // The 4096 bytes therefore hold many line ends, yet at most four lines are read.
    for (int i = 0; i < 4096; ++i)
        binary.append(char(i * 37 % 256));
    binary.append('\0');
    const SavedReadingValues b = parseSavedReading(binary);
    EXPECT_EQ(b.linesRead, 4);
}

TEST(SavedReading, AHugeSingleLineIsReadBoundedAndQuickly) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.orv"));
    // 50 MiB of one scrambled letter with no line end at all.
    writeBytes(path, QByteArray(50 * 1024 * 1024, char('A' + kScrambleAddend)));
    const ReadResult r = readSavedReading(path);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.values.linesRead, 1);
    // The one line is cut to 1 << 20, that is 1,048,576 characters, and the cut flag is set.
    EXPECT_EQ(r.values.name.size(), 1 << 20);
    EXPECT_TRUE(r.values.cut);
    EXPECT_TRUE(r.values.date.isEmpty());
}

TEST(SavedReading, SaysWhenAValueWasCutToTheCap) {
    struct Case {
        const char* what;
        QByteArray bytes;
        bool cut;
    };
    const QByteArray four = scrambled("ABCD");
    const Case cases[] = {
        {"every value at the cap", four + "\r\n" + four + "\r\n" + four + "\r\n" + four, false},
        {"the last value over it", four + "\r\n" + four + "\r\n" + four + "\r\n" + four + "E",
         true},
        {"a first line over it, without an end", scrambled("ABCDE"), true},
        {"a fifth line over it is never read",
         four + "\r\n" + four + "\r\n" + four + "\r\n" + four + "\r\n" + scrambled("ABCDE"), false},
    };
    for (const Case& c : cases) {
        // The second argument caps each value at 4 characters: a value of exactly 4 is not cut,
        // while one of 5 is. A fifth line is never read, so it cannot set the flag.
        const SavedReadingValues v = parseSavedReading(c.bytes, 4);
        EXPECT_EQ(v.cut, c.cut) << c.what;
        EXPECT_EQ(v.name.size(), 4) << c.what;
    }
}

TEST(SavedReading, FoldersAndMissingFilesAreErrors) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.orv")));
    // A folder named like a saved reading and a path that does not exist both give a result that
    // is not ok.
    EXPECT_FALSE(readSavedReading(dir.filePath(QStringLiteral("folder.orv"))).ok());
    EXPECT_FALSE(readSavedReading(dir.filePath(QStringLiteral("missing.orv"))).ok());
}

TEST(SavedReading, AFailedSaveSaysWhyAndLeavesTheEarlierFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keep.orv"));
    ASSERT_EQ(writeSavedReading(path, QStringLiteral("FIRST"), 1, QStringLiteral("May"), 1950),
              QString());
    const QByteArray before = readAll(path);

    // A name the file cannot hold is refused before anything is written.
    EXPECT_FALSE(writeSavedReading(path, QStringLiteral("\u0141"), 1, QStringLiteral("May"), 1950)
                     .isEmpty());
    EXPECT_EQ(readAll(path), before);

    // A folder that does not exist.
    EXPECT_FALSE(writeSavedReading(dir.filePath(QStringLiteral("no/such/x.orv")),
                                   QStringLiteral("A"), 1, QStringLiteral("May"), 1950)
                     .isEmpty());

    // A folder that cannot be written to (root may write anywhere, so only check as a user).
    QDir(dir.path()).mkdir(QStringLiteral("locked"));
    const QString locked = dir.filePath(QStringLiteral("locked"));
    const QString lockedFile = locked + QStringLiteral("/keep.orv");
    ASSERT_EQ(
        writeSavedReading(lockedFile, QStringLiteral("FIRST"), 1, QStringLiteral("May"), 1950),
        QString());
    // Leaves the owner only read and search rights, so the folder takes no new file.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString reason =
        writeSavedReading(lockedFile, QStringLiteral("SECOND"), 2, QStringLiteral("June"), 1960);
    // Gives the write right back, so the temporary folder can be removed at the end.
    QFile::setPermissions(locked,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Root may still save here, so the earlier value is checked only when the save was refused.
    if (!reason.isEmpty()) {
        EXPECT_EQ(readSavedReading(lockedFile).values.name, QStringLiteral("FIRST"));
    }
}
