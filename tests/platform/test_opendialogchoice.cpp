// Names typed in the Open dialog: any name ending in "orv" is a saved reading's name as it
// stands; only a name with no dot at all is given the suffix.
#include "platform/platform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/printers.h"

#include <gtest/gtest.h>

TEST(OpenDialogChoice, TakesTheNameAsTypedUnlessItLacksAnyDot) {
    QTemporaryDir dir;
    for (const char* existing : {"plain", "reading.orv", "xorv"}) {
        QFile f(dir.filePath(QString::fromLatin1(existing)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const struct {
        const char* typed;
        const char* opened;
    } cases[] = {
        {"xorv", "xorv"},               // ends in "orv": never "xorv.orv"
        {"missingorv", "missingorv"},   // the same when no such file is there
        {"reading", "reading.orv"},     // typed without its suffix
        {"plain", "plain"},             // an existing file is what the user chose
        {"notes.txt", "notes.txt"},     // a name with a dot keeps it
        {"archive.ORV", "archive.ORV"}, // the name test refuses it later, as it stands
        {"new", "new.orv"},             // nothing by either name: still the suffixed one
        {"a.b/xorv", "a.b/xorv"},       // a dot in a folder's name does not count
        {"a.b/reading", "a.b/reading.orv"},
    };
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("a.b")));
    for (const auto& c : cases) {
        const QString typed = dir.filePath(QString::fromLatin1(c.typed));
        EXPECT_EQ(orv::openDialogChoice(typed, QStringLiteral("orv")),
                  dir.filePath(QString::fromLatin1(c.opened)))
            << c.typed;
    }
    // Without a suffix to add, nothing changes.
    EXPECT_EQ(orv::openDialogChoice(dir.filePath(QStringLiteral("reading")), QString()),
              dir.filePath(QStringLiteral("reading")));
}
