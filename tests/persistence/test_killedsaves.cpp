// Saves killed at any moment, dead saves' temporaries, and file systems that take no owner or
// mode: the folder holds the earlier file or the new one and, once the next save has run,
// nothing else.
#include "persistence/filereplace.h"
#include "persistence/savedreading.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "support/printers.h"

#include <gtest/gtest.h>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

bool isSaveTemporary(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^\\.orv-save-[A-Za-z0-9]{10}$"));
    return pattern.match(name).hasMatch();
}

QString saveFirst(const QString& path) {
    return orv::writeSavedReading(path, QStringLiteral("FIRST"), 1, QStringLiteral("May"), 1950);
}

// Restores the real calls whatever a test put in their place.
struct CallsGuard {
    orv::SaveSystemCalls kept = orv::saveSystemCalls();
    ~CallsGuard() { orv::saveSystemCalls() = kept; }
};

} // namespace

// A save ended from outside leaves the earlier file or the new one. Asked to end (SIGTERM, as at
// logout), it ends only once its temporary is in place or gone, so nothing else is ever left;
// killed outright (SIGKILL), it may leave a temporary, which the next save into the folder clears.
TEST(KilledSaves, LeaveTheEarlierFileOrTheNewAndTheNextSaveClearsTheRest) {
    const struct {
        const char* what;
        QStringList extra; // for the child
        bool killed;       // SIGKILL; otherwise SIGTERM
    } ways[] = {
        {"ended, a file with no name until complete", {QStringLiteral("again")}, false},
        {"ended, a named temporary", {QStringLiteral("again"), QStringLiteral("named")}, false},
        {"killed, a file with no name until complete", {QStringLiteral("again")}, true},
        {"killed, a named temporary", {QStringLiteral("again"), QStringLiteral("named")}, true},
    };
    // More rounds measure how often a kill lands where a temporary has a name.
    const int kRounds = qEnvironmentVariableIntValue("ORVALIN_KILLED_SAVE_ROUNDS") > 0
                            ? qEnvironmentVariableIntValue("ORVALIN_KILLED_SAVE_ROUNDS")
                            : 40;
    for (const auto& way : ways) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("keep.orv"));
        ASSERT_EQ(saveFirst(path), QString());
        const QByteArray earlier = readAll(path);
        ASSERT_EQ(orv::writeSavedReading(path, QStringLiteral("SECOND PERSON"), 2,
                                         QStringLiteral("June"), 1960),
                  QString());
        const QByteArray later = readAll(path);
        ASSERT_NE(earlier, later);

        int leftBehind = 0;
        for (int round = 0; round < kRounds; ++round) {
            ASSERT_EQ(saveFirst(path), QString()) << way.what << round;
            // Whatever the round before left, this save has cleared it.
            ASSERT_EQ(entries(dir.path()), QStringList{QStringLiteral("keep.orv")})
                << way.what << " round " << round;

            QProcess child;
            QStringList arguments{path, QStringLiteral("SECOND PERSON"), QStringLiteral("2"),
                                  QStringLiteral("June"), QStringLiteral("1960")};
            arguments += way.extra;
            child.start(QStringLiteral(ORV_SAVE_CHILD), arguments);
            ASSERT_TRUE(child.waitForStarted()) << way.what;
            child.setReadChannel(QProcess::StandardError);
            ASSERT_TRUE(child.waitForReadyRead(30000)) << way.what;
            ::usleep(QRandomGenerator::global()->bounded(2000u));
            if (way.killed)
                child.kill();
            else
                child.terminate();
            ASSERT_TRUE(child.waitForFinished(30000));
            ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << way.what << " round " << round;

            const QByteArray now = readAll(path);
            EXPECT_TRUE(now == earlier || now == later) << way.what << " round " << round;
            for (const QString& name : entries(dir.path())) {
                if (name == QStringLiteral("keep.orv"))
                    continue;
                EXPECT_TRUE(isSaveTemporary(name)) << way.what << ": " << name.toStdString();
                ++leftBehind;
            }
        }
        // Not asserted for a kill: where it lands is chance. Printed to show the rounds mattered.
        if (!way.killed) {
            EXPECT_EQ(leftBehind, 0) << way.what;
        }
        std::printf("%s: %d of %d left a temporary\n", way.what, leftBehind, kRounds);
    }
}

TEST(KilledSaves, TheNextSaveRemovesOnlyDeadSavesTemporaries) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keep.orv"));
    const auto plant = [&](const QString& name, qsizetype size) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
        f.write(QByteArray(size, 'x'));
    };
    const struct {
        const char* name;
        qsizetype size;
        bool removed;
    } files[] = {
        {".orv-save-a1B2c3D4e5", 30, true},
        {".orv-Ab12Cd", 21, true}, // left by earlier versions
        {".orv-save-short", 30, false},
        {".orv-Ab12Cd.orv", 30, false},
        {".orv-Ab1", 30, false},
        {"x.orv-save-a1B2c3D4e5", 30, false},
        {".orv-save-a1B2c3D4e-", 30, false},
        {".orv-Zz99Zz", 100 * 1024, false}, // too large to be a saved reading
    };
    for (const auto& f : files)
        plant(QString::fromLatin1(f.name), f.size);
    // Held by a save that is still running (a lock on another open of the same file).
    plant(QStringLiteral(".orv-save-LIVE012345"), 30);
    const int live =
        ::open(QFile::encodeName(dir.filePath(QStringLiteral(".orv-save-LIVE012345"))).constData(),
               O_RDONLY | O_CLOEXEC);
    ASSERT_GE(live, 0);
    ASSERT_EQ(::flock(live, LOCK_EX), 0);
    // Not plain files: never opened as temporaries.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral(".orv-save-0123456789")));
    ASSERT_TRUE(QFile::link(path, dir.filePath(QStringLiteral(".orv-Qq11Qq"))));

    ASSERT_EQ(saveFirst(path), QString());

    for (const auto& f : files)
        EXPECT_EQ(QFile::exists(dir.filePath(QString::fromLatin1(f.name))), !f.removed) << f.name;
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral(".orv-save-LIVE012345"))));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral(".orv-save-0123456789"))).isDir());
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral(".orv-Qq11Qq"))).isSymLink());
    ::close(live);
}

TEST(KilledSaves, RefusedOwnerAndModeChangesLeaveTheFolderDefault) {
    const mode_t mask = ::umask(022);
    const auto refuseMode = [](int, mode_t) {
        errno = EPERM;
        return -1;
    };
    const auto refuseOwner = [](int, uid_t, gid_t) {
        errno = EPERM;
        return -1;
    };
    const struct {
        const char* what;
        bool refused;
        bool unnamed;
        mode_t expected;
    } cases[] = {
        {"kept where allowed, no name", false, true, 0640},
        {"kept where allowed, named", false, false, 0640},
        {"refused, no name", true, true, 0644},
        {"refused, named", true, false, 0644},
    };
    for (const auto& c : cases) {
        CallsGuard guard;
        orv::saveSystemCalls().unnamedFirst = c.unnamed;
        if (c.refused) {
            orv::saveSystemCalls().changeMode = refuseMode;
            orv::saveSystemCalls().changeOwner = refuseOwner;
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("keep.orv"));
        ASSERT_EQ(saveFirst(path), QString()) << c.what;
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);

        EXPECT_EQ(orv::writeSavedReading(path, QStringLiteral("SECOND PERSON"), 2,
                                         QStringLiteral("June"), 1960),
                  QString())
            << c.what;
        EXPECT_EQ(orv::readSavedReading(path).values.name, QStringLiteral("SECOND PERSON"))
            << c.what;
        struct stat saved {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &saved), 0);
        EXPECT_EQ(saved.st_mode & 07777, c.expected) << c.what;
        EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("keep.orv")}) << c.what;

        // A new file has the default mode either way.
        const QString fresh = dir.filePath(QStringLiteral("fresh.orv"));
        ASSERT_EQ(saveFirst(fresh), QString()) << c.what;
        ASSERT_EQ(::stat(QFile::encodeName(fresh).constData(), &saved), 0);
        EXPECT_EQ(saved.st_mode & 07777, mode_t(0644)) << c.what;
    }
    ::umask(mask);
}

#endif
