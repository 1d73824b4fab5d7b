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

// The program keeps to a folder of its own in the runtime folder, the same one at every start:
// whatever else is found at its place is cleared, never used.
TEST_F(InstanceFolderTest, TheProgramKeepsToAFolderOfItsOwnInTheRuntimeFolder) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
    };
    const Case cases[] = {
        {"not made yet", [] {}},
        {"made by an earlier start", [&] { makeFolder(own, 0700); }},
        {"open to the group", [&] { makeFolder(own, 0770); }},
        {"a link to a private folder",
         [&] {
             makeFolder(own + QStringLiteral("-real"), 0700);
             QFile::link(own + QStringLiteral("-real"), own);
         }},
    };
    for (const Case& c : cases) {
        QDir(dir.filePath(QStringLiteral("run"))).removeRecursively();
        QDir(dir.filePath(QStringLiteral("home"))).removeRecursively();
        makeFolder(runtime, 0700);
        QFile(dir.filePath(QStringLiteral("run/user/other-program.sock")))
            .open(QIODevice::WriteOnly);
        c.prepare();
        const QString chosen = orv::chooseInstanceFolder(runtime, fallback);
        EXPECT_EQ(chosen, own) << c.what;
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

// A fallback folder with other rights may hold what someone else left while it was open: it is
// moved aside as it is, and a closed one made in its place.
TEST_F(InstanceFolderTest, AFallbackWithOtherRightsIsMovedAsideAsItIs) {
    makeFolder(fallback, 0755);
    ASSERT_TRUE(QFile(fallback + QStringLiteral("/left")).open(QIODevice::WriteOnly));
    EXPECT_EQ(orv::chooseInstanceFolder(runtime, fallback), fallback);
    EXPECT_EQ(modeOf(fallback), mode_t{0700});
    EXPECT_EQ(modeOf(fallback + QStringLiteral(".moved-1")), mode_t{0755});
    EXPECT_TRUE(QFile::exists(fallback + QStringLiteral(".moved-1/left")));
}

// With no private folder to be had, start-up runs unguarded rather than not at all, and says so.
TEST_F(InstanceFolderTest, WithoutAPrivateFolderTheStartGoesOnUnguarded) {
    makeFolder(fallback, 0755);
    testing::internal::CaptureStderr();
    EXPECT_EQ(orv::claimSingleInstance(fallback), orv::InstanceClaim::Unavailable);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("kestra-orvalin: running without the one-copy guard"), 0u) << said;
    EXPECT_FALSE(QFile::exists(orv::instanceLockPath(fallback)));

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

    // Another user's folder at the fallback's place, in the user's own cache, is moved aside.
    ASSERT_EQ(::chown(QFile::encodeName(fallback).constData(), kSomeoneElse, kSomeoneElse), 0);
    ASSERT_TRUE(QFile(fallback + QStringLiteral("/theirs")).open(QIODevice::WriteOnly));
    EXPECT_EQ(orv::chooseInstanceFolder(runtime, fallback), fallback);
    EXPECT_TRUE(orv::isPrivateFolder(fallback));
    EXPECT_TRUE(QFile::exists(fallback + QStringLiteral(".moved-1/theirs")));
}

// Whatever a lock file says, only the system's lock on it counts: a file no live copy holds is
// taken over, whoever it names. (What else may be found at the lock's place: test_ownplaces.)
TEST(InstanceLock, AFileNoLiveCopyHoldsIsTakenOver) {
    const struct {
        const char* what;
        QByteArray contents;
    } cases[] = {
        {"an empty file", {}},
        {"garbage", QByteArray("\x01\xfe\nzz\x00", 6)},
        {"a lock naming a live process", // this one, which does not hold it
         QByteArray::number(QCoreApplication::applicationPid()) + "\n\n" +
             QFile::encodeName(QCoreApplication::applicationFilePath()) + "\n"},
        {"a lock from another machine", "4242\nelsewhere\nx\n"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(QFile::setPermissions(dir.path(),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString lock = orv::instanceLockPath(dir.path());
        QFile file(lock);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.contents);
        file.close();
        testing::internal::CaptureStderr();
        EXPECT_EQ(orv::claimSingleInstance(dir.path()), orv::InstanceClaim::Claimed) << c.what;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.what;
        EXPECT_EQ(lockOwner(lock), QCoreApplication::applicationPid()) << c.what;
        orv::releaseSingleInstance();
        EXPECT_FALSE(QFile::exists(lock)) << c.what;
    }
}

} // namespace
