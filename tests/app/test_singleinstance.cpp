#include "app/singleinstance.h"
#include "app/startup.h"
#include "platform/endprogram.h"
#include "support/fakeplatform.h"
#include "support/printers.h"
#include "ui/windows/frmmain.h"
#include "ui/windows/windowmanager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// Two real processes: the built program and this test, which runs the same start-up sequence
// against the recording platform so that its message can be seen and answered.
namespace {

qint64 lockOwner(const QString& path) {
    qint64 pid = 0;
    QString host;
    QString app;
    QLockFile lock(path);
    return lock.getLockInfo(&pid, &host, &app) ? pid : 0;
}

class SingleInstanceTest : public ::testing::Test {
protected:
    FakePlatform fake;
    orv::WindowManager windows;
    QTemporaryDir runtime; // private to this test, as the user's runtime folder is to a user
    // The program's own folder in it, where the built program looks too.
    QString instance = orv::chooseInstanceFolder(runtime.path(), {});
    QString lockPath = orv::instanceLockPath(instance);
    QProcess program;

    void SetUp() override { useRuntimeFolder(runtime.path()); }
    void useRuntimeFolder(const QString& folder) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), runtime.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), runtime.filePath(QStringLiteral("cache")));
        program.setProcessEnvironment(env);
        program.setProgram(QStringLiteral(ORVALIN_PROGRAM_PATH));
    }
    void TearDown() override {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
        delete windows.mainWindow();
        orv::releaseSingleInstance();
    }

    // Starts the built program and waits until it holds the lock.
    void startFirstCopy() { startFirstCopy(lockPath); }
    void startFirstCopy(const QString& lock) {
        program.start();
        ASSERT_TRUE(program.waitForStarted());
        const bool locked =
            QTest::qWaitFor([&] { return lockOwner(lock) == program.processId(); }, 20000);
        ASSERT_TRUE(locked) << program.readAllStandardError().toStdString();
    }
    bool settingsWritten() const {
        return !QDir(runtime.filePath(QStringLiteral("config/Kestra Orvalin"))).isEmpty();
    }
};

TEST_F(SingleInstanceTest, ASecondCopyIsRefusedAndTheFirstLeftAlone) {
    startFirstCopy();
    const qint64 first = program.processId();
    ASSERT_TRUE(QTest::qWaitFor([&] { return settingsWritten(); }, 20000))
        << "the first copy runs its reminder";
    // However long the first copy has been running, its lock stays good.
    QFile lockFile(lockPath);
    ASSERT_TRUE(lockFile.open(QIODevice::ReadWrite));
    lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                         QFileDevice::FileModificationTime);
    lockFile.close();

    const QPointer<frmMain> second = orv::startProgram(windows, {instance, {}});

    EXPECT_FALSE(second);
    EXPECT_FALSE(windows.mainWindow()) << "the second copy shows no window";
    ASSERT_EQ(fake.messages.size(), 1);
    const FakePlatform::Message& m = fake.messages.constFirst();
    EXPECT_EQ(m.text, QStringLiteral("Application is already running"));
    EXPECT_EQ(m.icon, orv::MessageIcon::Information);
    EXPECT_EQ(m.buttons, orv::MessageButtons::Ok);
    EXPECT_EQ(m.caption, QStringLiteral("Kestra Orvalin"));
    EXPECT_EQ(fake.quitCount, 1) << "ended through EndProgram";
    EXPECT_TRUE(fake.settings()->allKeys().isEmpty()) << "the reminder is never reached";

    EXPECT_EQ(program.state(), QProcess::Running);
    EXPECT_EQ(lockOwner(lockPath), first);
}

TEST_F(SingleInstanceTest, TheProgramStartedSecondStopsBeforeItsReminder) {
    ASSERT_EQ(orv::claimSingleInstance(instance), orv::InstanceClaim::Claimed);
    program.start();
    ASSERT_TRUE(program.waitForStarted());
    // It waits on its message (nobody can answer it here), having written nothing.
    EXPECT_FALSE(program.waitForFinished(3000));
    EXPECT_FALSE(settingsWritten());
    EXPECT_EQ(lockOwner(lockPath), QCoreApplication::applicationPid());
}

TEST_F(SingleInstanceTest, ALockLeftByAKilledCopyDoesNotBlockTheNextStart) {
    startFirstCopy();
    program.kill();
    ASSERT_TRUE(program.waitForFinished());
    ASSERT_TRUE(QFile::exists(lockPath)) << "a killed copy leaves its lock behind";

    // The program itself takes the lock over...
    startFirstCopy();
    program.kill();
    ASSERT_TRUE(program.waitForFinished());

    // ...and so does the start-up sequence here.
    const QPointer<frmMain> main = orv::startProgram(windows, {instance, {}});
    EXPECT_TRUE(main);
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_EQ(lockOwner(lockPath), QCoreApplication::applicationPid());
}

TEST_F(SingleInstanceTest, ARuntimeFolderOthersCanWriteIsPassedBy) {
    // What su or cron can leave: a runtime folder open to everyone, in which another user has
    // planted a lock that a live process holds.
    const QString shared = runtime.filePath(QStringLiteral("shared"));
    const QString plantedFolder = QDir(shared).filePath(orv::kInstanceFolderName);
    ASSERT_TRUE(QDir().mkpath(plantedFolder));
    for (const QString& folder : {shared, plantedFolder})
        ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::Permissions(0x7777)));
    QLockFile planted(orv::instanceLockPath(plantedFolder));
    ASSERT_TRUE(planted.tryLock(0));
    useRuntimeFolder(shared);

    startFirstCopy(orv::instanceLockPath(runtime.filePath(QStringLiteral("cache/kestra-orvalin"))));
    EXPECT_EQ(lockOwner(orv::instanceLockPath(plantedFolder)), QCoreApplication::applicationPid());
}

} // namespace
