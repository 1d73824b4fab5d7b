// The built program under a file-size limit of nothing: its lock and its reminder's setting
// cannot be written, and it must carry on rather than be killed by the limit's signal.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#if defined(Q_OS_UNIX)
#include <csignal>
#include <sys/resource.h>

TEST(FileSizeLimit, TheProgramStartsAndRunsUnderALimitOfNothing) {
    QTemporaryDir home;
    const QString runtime = home.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    ASSERT_TRUE(
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    QProcess program;
    program.setProcessEnvironment(env);
    // As a shell's "ulimit -f 0" leaves it: the signal at its default, which kills.
    program.setChildProcessModifier([] {
        const rlimit nothing{0, 0};
        ::setrlimit(RLIMIT_FSIZE, &nothing);
        ::signal(SIGXFSZ, SIG_DFL);
    });
    program.start(QStringLiteral(ORVALIN_PROGRAM_PATH), {});
    ASSERT_TRUE(program.waitForStarted());

    // The reminder makes its folder after the lock has been tried; that the program got
    // there, and is still running, shows it came through both writes.
    const QString settings = home.filePath(QStringLiteral("config/Kestra Orvalin"));
    const bool reached = QTest::qWaitFor(
        [&] { return QDir(settings).exists() || program.state() == QProcess::NotRunning; }, 30000);
    EXPECT_TRUE(reached);
    EXPECT_TRUE(QDir(settings).exists()) << program.readAllStandardError().toStdString();
    EXPECT_EQ(program.state(), QProcess::Running)
        << "ended with " << program.exitCode() << ", status " << int(program.exitStatus());
    program.kill();
    program.waitForFinished();
}

#endif
