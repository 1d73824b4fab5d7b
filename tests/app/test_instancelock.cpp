#include "app/singleinstance.h"
#include "app/startup.h"
#include "support/fakeplatform.h"
#include "ui/windows/frmmain.h"
#include "ui/windows/windowmanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

// Where the lock may live and what may be found at its place. A folder another user can write
// is never used, and nothing left at the lock's place keeps the program from starting.
namespace {

constexpr uid_t kSomeoneElse = 65534; // "nobody"

mode_t modeOf(const QString& path) {
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

void makeFolder(const QString& path, mode_t mode) {
    ASSERT_TRUE(QDir().mkpath(path));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

qint64 lockOwner(const QString& path) {
    qint64 pid = 0;
    QString host;
    QString app;
    QLockFile lock(path);
    return lock.getLockInfo(&pid, &host, &app) ? pid : 0;
}

class InstanceFolderTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString runtime = dir.filePath(QStringLiteral("run/user"));
    QString own = dir.filePath(QStringLiteral("run/user/kestra-orvalin"));
    QString fallback = dir.filePath(QStringLiteral("home/.cache/kestra-orvalin"));
};

TEST_F(InstanceFolderTest, TheRuntimeFolderIsUsedOnlyWhenItIsTheUsersAlone) {
    struct Case {
        const char* what;
        std::function<void(const QString&)> prepare;
        bool runtimeUsed;
    };
    const Case cases[] = {
        {"private", [](const QString& p) { makeFolder(p, 0700); }, true},
        {"missing", [](const QString&) {}, false},
        {"open to the group", [](const QString& p) { makeFolder(p, 0770); }, false},
        {"open to everyone, as /tmp", [](const QString& p) { makeFolder(p, 01777); }, false},
        {"readable by others", [](const QString& p) { makeFolder(p, 0755); }, false},
        {"a file",
         [](const QString& p) {
             QDir().mkpath(QFileInfo(p).absolutePath());
             QFile(p).open(QIODevice::WriteOnly);
         },
         false},
        {"a link to a private folder",
         [](const QString& p) {
             makeFolder(p + QStringLiteral("-real"), 0700);
             QFile::link(p + QStringLiteral("-real"), p);
         },
         false},
    };
    for (const Case& c : cases) {
        QDir(dir.filePath(QStringLiteral("run"))).removeRecursively();
        QDir(dir.filePath(QStringLiteral("home"))).removeRecursively();
        c.prepare(runtime);
        const QString chosen = orv::chooseInstanceFolder(runtime, fallback);
        EXPECT_EQ(chosen, c.runtimeUsed ? own : fallback) << c.what;
        EXPECT_EQ(modeOf(chosen), mode_t{0700}) << c.what;
    }
    // Neither the variable unset nor a relative folder is taken.
    EXPECT_EQ(orv::chooseInstanceFolder({}, fallback), fallback);
    EXPECT_EQ(orv::chooseInstanceFolder(QStringLiteral("run/user"), fallback), fallback);
}

// The bell is watched for in the instance folder, so the program keeps to a folder of its own
// in the runtime folder, where nothing else comes and goes.
TEST_F(InstanceFolderTest, TheProgramKeepsToAFolderOfItsOwnInTheRuntimeFolder) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        bool ownUsed;
    };
    const Case cases[] = {
        {"not made yet", [] {}, true},
        {"made by an earlier start", [&] { makeFolder(own, 0700); }, true},
        {"open to the group", [&] { makeFolder(own, 0770); }, false},
        {"a link to a private folder",
         [&] {
             makeFolder(own + QStringLiteral("-real"), 0700);
             QFile::link(own + QStringLiteral("-real"), own);
         },
         false},
    };
    for (const Case& c : cases) {
        QDir(dir.filePath(QStringLiteral("run"))).removeRecursively();
        QDir(dir.filePath(QStringLiteral("home"))).removeRecursively();
        makeFolder(runtime, 0700);
        QFile(dir.filePath(QStringLiteral("run/user/other-program.sock")))
            .open(QIODevice::WriteOnly);
        c.prepare();
        const QString chosen = orv::chooseInstanceFolder(runtime, fallback);
        EXPECT_EQ(chosen, c.ownUsed ? own : fallback) << c.what;
        EXPECT_EQ(modeOf(chosen), mode_t{0700}) << c.what;
        EXPECT_EQ(modeOf(runtime), mode_t{0700})
            << c.what << ": the runtime folder is left as it is";
        ASSERT_EQ(orv::claimSingleInstance(chosen), orv::InstanceClaim::Claimed) << c.what;
        EXPECT_EQ(QDir(chosen).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("kestra-orvalin.lock")})
            << c.what;
        orv::releaseSingleInstance();
    }
}

TEST_F(InstanceFolderTest, AFallbackWithOtherRightsIsNeitherUsedNorChanged) {
    makeFolder(fallback, 0755);
    EXPECT_EQ(orv::chooseInstanceFolder(runtime, fallback), QString());
    EXPECT_EQ(modeOf(fallback), mode_t{0755});
    EXPECT_EQ(orv::claimSingleInstance(fallback), orv::InstanceClaim::Unavailable);
    EXPECT_FALSE(QFile::exists(orv::instanceLockPath(fallback)));

    // Start-up then runs unguarded rather than not at all.
    FakePlatform fake;
    orv::WindowManager windows;
    const QPointer<frmMain> main = orv::startProgram(windows, {fallback, {}});
    EXPECT_TRUE(main);
    EXPECT_TRUE(fake.messages.isEmpty());
    delete main.data();
}

TEST_F(InstanceFolderTest, AFolderOfAnotherUserIsNeverUsed) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a folder to another user needs root";
    makeFolder(runtime, 0700);
    ASSERT_EQ(::chown(QFile::encodeName(runtime).constData(), kSomeoneElse, kSomeoneElse), 0);
    EXPECT_EQ(orv::chooseInstanceFolder(runtime, fallback), fallback)
        << "another user's runtime folder, closed as it should be, is still not ours";
    EXPECT_EQ(orv::claimSingleInstance(runtime), orv::InstanceClaim::Unavailable);
    EXPECT_FALSE(QFile::exists(orv::instanceLockPath(runtime)));

    // Another user made the fallback first.
    ASSERT_EQ(::chown(QFile::encodeName(fallback).constData(), kSomeoneElse, kSomeoneElse), 0);
    EXPECT_EQ(orv::chooseInstanceFolder(runtime, fallback), QString());
}

TEST(InstanceLock, NothingLeftAtTheLocksPlaceBlocksAStart) {
    struct Case {
        const char* what;
        std::function<void(const QString&)> plant;
    };
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    const Case cases[] = {
        {"an empty file", [&](const QString& p) { write(p, {}); }},
        {"garbage", [&](const QString& p) { write(p, QByteArray("\x01\xfe\nzz\x00", 6)); }},
        {"a lock naming a live process", // this one, which does not hold it
         [&](const QString& p) {
             write(p, QByteArray::number(QCoreApplication::applicationPid()) + "\n\n" +
                          QFile::encodeName(QCoreApplication::applicationFilePath()) + "\n");
         }},
        {"a lock from another machine",
         [&](const QString& p) { write(p, "4242\nelsewhere\nx\n"); }},
        {"an empty folder", [](const QString& p) { QDir().mkdir(p); }},
        {"a link to a folder",
         [](const QString& p) { QFile::link(QFileInfo(p).absolutePath(), p); }},
        {"a dangling link", [](const QString& p) { QFile::link(p + QStringLiteral(".x"), p); }},
        {"a pipe", [](const QString& p) { ::mkfifo(QFile::encodeName(p).constData(), 0600); }},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString lock = orv::instanceLockPath(dir.path());
        c.plant(lock);
        EXPECT_EQ(orv::claimSingleInstance(dir.path()), orv::InstanceClaim::Claimed) << c.what;
        EXPECT_EQ(lockOwner(lock), QCoreApplication::applicationPid()) << c.what;
        orv::releaseSingleInstance();
        EXPECT_FALSE(QFile::exists(lock)) << c.what;
    }
}

TEST(InstanceLock, AFolderWithFilesInItIsLeftAloneAndTheStartGoesOn) {
    QTemporaryDir dir;
    const QString lock = orv::instanceLockPath(dir.path());
    ASSERT_TRUE(QDir().mkdir(lock));
    QFile(lock + QStringLiteral("/kept")).open(QIODevice::WriteOnly);

    FakePlatform fake;
    orv::WindowManager windows;
    const QPointer<frmMain> main = orv::startProgram(windows, {dir.path(), {}});
    EXPECT_TRUE(main);
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_TRUE(QFile::exists(lock + QStringLiteral("/kept")));
    delete main.data();
    orv::releaseSingleInstance();
}

} // namespace
