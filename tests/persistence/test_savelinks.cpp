// Saving onto a symbolic link: written through only when the link and its folder are the
// user's own, refused with a reason otherwise, and the link itself is never replaced.
#include "persistence/savedreading.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "support/printers.h"

#include <gtest/gtest.h>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// Someone else: the usual "nobody".
constexpr uid_t kOtherUser = 65534;

// A missing or unreadable file reads as an empty array, the same as an empty file, so the refusal
// check below compares contents only when the target exists.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// symlink stores the target text exactly as given, so a relative target is resolved from the
// link's own folder when the link is used. The call fails, and this returns false, when the link
// name is already taken.
bool makeLink(const QString& target, const QString& link) {
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) ==
           0;
}

// lchown changes the owner of the link itself, not of what it points to, and on a folder path it
// changes the folder. Handing a file to another user needs privilege, which is why the cases that
// use this set needsRoot.
bool giveAway(const QString& path) {
    return ::lchown(QFile::encodeName(path).constData(), kOtherUser, kOtherUser) == 0;
}

// readlink does not append a terminating zero, so the byte count it returns sets the array's
// length. A path that is not a link, or any failure, gives an empty QString.
QString linkTarget(const QString& link) {
    char buffer[4096];
    const ssize_t n = ::readlink(QFile::encodeName(link).constData(), buffer, sizeof buffer);
    return n < 0 ? QString() : QFile::decodeName(QByteArray(buffer, n));
}

// Saved means the target now holds the new reading. Refused means an error text came back and the
// target is untouched.
enum class Outcome { Saved, Refused };

// One row of the table below. layOut returns false when it cannot build the layout, and the test
// then stops at that case.
struct LinkCase {
    const char* what;
    // Lays out the case in folder "links" (which holds the link "chosen.orv") and folder
    // "elsewhere" (which holds the target "target.orv", written before).
    bool (*layOut)(const QDir& links, const QDir& elsewhere);
    Outcome outcome;
    const char* reason; // part of the reason for a refusal
    bool needsRoot;     // only root can hand a link or a folder to someone else
};

// kChosen is the name the user saves onto; kTarget is the real file the links lead to.
const QString kChosen = QStringLiteral("chosen.orv");
const QString kTarget = QStringLiteral("target.orv");

// The first four rows must save and the last four must be refused. Every row that hands a link or
// a folder to kOtherUser is marked needsRoot.
const LinkCase kCases[] = {
    {"own link, own folder",
     [](const QDir& links, const QDir& elsewhere) {
         return makeLink(elsewhere.filePath(kTarget), links.filePath(kChosen));
     },
     Outcome::Saved, "", false},
    {"own relative link",
     [](const QDir& links, const QDir&) {
         // From the links folder, "../elsewhere/target.orv" reaches the same file that the
         // absolute link in the first row points to.
         return makeLink(QStringLiteral("../elsewhere/target.orv"), links.filePath(kChosen));
     },
     Outcome::Saved, "", false},
    {"own link through own link",
     [](const QDir& links, const QDir& elsewhere) {
         // "hop" is stored as a relative name, so chosen resolves to hop and hop resolves to the
         // target: a chain of two of the user's own links.
         return makeLink(elsewhere.filePath(kTarget), links.filePath(QStringLiteral("hop"))) &&
                makeLink(QStringLiteral("hop"), links.filePath(kChosen));
     },
     Outcome::Saved, "", false},
    {"link to nothing yet",
     [](const QDir& links, const QDir& elsewhere) {
         // The target is removed first, so the link dangles and saving must create the file
         // through it. The removal succeeds because the test body writes the target before calling
         // layOut.
         return QFile::remove(elsewhere.filePath(kTarget)) &&
                makeLink(elsewhere.filePath(kTarget), links.filePath(kChosen));
     },
     Outcome::Saved, "", false},
    {"link in a loop",
     [](const QDir& links, const QDir&) {
         // chosen points to hop and hop points back to chosen. Resolving either one fails with
         // ELOOP, and the expected reason is the system's own text for that error.
         return makeLink(QStringLiteral("hop"), links.filePath(kChosen)) &&
                makeLink(kChosen, links.filePath(QStringLiteral("hop")));
     },
     Outcome::Refused, std::strerror(ELOOP), false},
    {"someone else's link",
     [](const QDir& links, const QDir& elsewhere) {
         // The link is handed to the other user, but its folder and its target stay the user's
         // own.
         return makeLink(elsewhere.filePath(kTarget), links.filePath(kChosen)) &&
                giveAway(links.filePath(kChosen));
     },
     Outcome::Refused, "belongs to another user", true},
    {"own link in someone else's folder",
     [](const QDir& links, const QDir& elsewhere) {
         // Here only the folder changes owner. The link inside it stays the user's own.
         return makeLink(elsewhere.filePath(kTarget), links.filePath(kChosen)) &&
                giveAway(links.path());
     },
     Outcome::Refused, "folder that belongs to another user", true},
    {"own link to someone else's link",
     [](const QDir& links, const QDir& elsewhere) {
         // hop is given away before chosen is made, so chosen is the user's own but its chain
         // passes through another user's link.
         return makeLink(elsewhere.filePath(kTarget), links.filePath(QStringLiteral("hop"))) &&
                giveAway(links.filePath(QStringLiteral("hop"))) &&
                makeLink(QStringLiteral("hop"), links.filePath(kChosen));
     },
     Outcome::Refused, "belongs to another user", true},
};

} // namespace

TEST(SaveOntoALink, ReplacesTheTargetOnlyOfTheUsersOwnLinks) {
    // An effective uid of 0 means the process can change owners, so the needsRoot rows can run.
    const bool root = ::geteuid() == 0;
    for (const LinkCase& c : kCases) {
        if (c.needsRoot && !root) {
            std::cout << "[ SKIPPED  ] " << c.what << ": needs root\n";
            continue;
        }
        // A fresh temporary tree for each case, removed at the end of the iteration, so no link or
        // file carries over into the next case.
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("links"));
        QDir(dir.path()).mkdir(QStringLiteral("elsewhere"));
        const QDir links(dir.filePath(QStringLiteral("links")));
        const QDir elsewhere(dir.filePath(QStringLiteral("elsewhere")));
        const QString target = elsewhere.filePath(kTarget);
        // The first reading is written before the layout is built, so the refused cases have
        // earlier contents to compare against.
        ASSERT_EQ(
            orv::writeSavedReading(target, QStringLiteral("FIRST"), 1, QStringLiteral("May"), 1950),
            QString());
        const QByteArray earlier = readAll(target);
        ASSERT_TRUE(c.layOut(links, elsewhere)) << c.what;
        const QString chosen = links.filePath(kChosen);
        // The link's text and the folder listing are taken before the save, so the checks after it
        // can show that nothing in the folder was replaced or added.
        const QString pointsAt = linkTarget(chosen);
        const QStringList entries =
            links.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);

        // writeSavedReading returns an empty string on success and a reason text otherwise.
        const QString reason = orv::writeSavedReading(chosen, QStringLiteral("SECOND"), 2,
                                                      QStringLiteral("June"), 1960);

        if (c.outcome == Outcome::Saved) {
            EXPECT_EQ(reason, QString()) << c.what;
            // The reading is checked at the target rather than at the link, which shows the write
            // went through the link to the real file.
            EXPECT_EQ(orv::readSavedReading(target).values.name, QStringLiteral("SECOND"))
                << c.what;
        } else {
            // Only a fragment of the reason is expected, so the wording around it may vary.
            EXPECT_TRUE(reason.contains(QString::fromLocal8Bit(c.reason)))
                << c.what << ": " << reason.toStdString();
            // Contents are compared only when the target exists, because readAll would give an
            // empty array for a missing file.
            if (QFileInfo::exists(target)) {
                EXPECT_EQ(readAll(target), earlier) << c.what;
            }
        }
        // The link stays a link to where it pointed, and nothing is left beside it.
        EXPECT_TRUE(QFileInfo(chosen).isSymLink()) << c.what;
        // The text is compared with what readlink gave before the save, so a link rewritten to an
        // absolute path, or replaced by a new link, would fail here.
        EXPECT_EQ(linkTarget(chosen), pointsAt) << c.what;
        // The same listing, taken with hidden and system entries, would show any temporary file or
        // backup left beside the link.
        EXPECT_EQ(
            links.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            entries)
            << c.what;
        // The target's folder must hold the target alone, so no side file may be left there
        // either.
        EXPECT_EQ(elsewhere.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{kTarget})
            << c.what;
    }
}

#endif
