// Saving where the folder takes no new file: an existing file the user may write is replaced in
// place, one the user may not write is refused with a reason and left as it was. Rights mean
// nothing to root, so as root the saves run as "nobody" through setpriv.
#include "persistence/savedreading.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;
const QByteArray kEarlier = QByteArrayLiteral("earlier reading bytes\r\n");

struct Saver {
    QString program; // the saving child, copied where the unprivileged user can run it
    QString setpriv; // empty when the test itself is unprivileged
    uid_t owner = ::geteuid();
    QString skipReason;
};

Saver prepareSaver(const QTemporaryDir& dir) {
    Saver saver;
    saver.program = dir.filePath(QStringLiteral("save_child"));
    QFile::copy(QStringLiteral(ORV_SAVE_CHILD), saver.program);
    ::chmod(QFile::encodeName(saver.program).constData(), 0755);
    if (::geteuid() != 0)
        return saver;
    saver.setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (saver.setpriv.isEmpty())
        saver.skipReason = QStringLiteral("running as root and setpriv is missing");
    saver.owner = kNobody;
    return saver;
}

bool giveTo(const QString& path, uid_t owner, mode_t mode) {
    const QByteArray name = QFile::encodeName(path);
    return ::chown(name.constData(), owner, owner) == 0 && ::chmod(name.constData(), mode) == 0;
}

struct Result {
    int exitCode = -1;
    QString reason;
};

Result save(const Saver& saver, const QString& path) {
    QStringList arguments{path, QStringLiteral("Ann"), QStringLiteral("3"), QStringLiteral("March"),
                          QStringLiteral("1990")};
    QString program = saver.program;
    if (!saver.setpriv.isEmpty()) {
        arguments.prepend(program);
        arguments = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                QStringLiteral("--clear-groups")} +
                    arguments;
        program = saver.setpriv;
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The leak checker's suppressions may lie where "nobody" cannot read them.
    environment.remove(QStringLiteral("LSAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    child.setProcessEnvironment(environment);
    child.start(program, arguments);
    Result result;
    if (child.waitForFinished(60000) && child.exitStatus() == QProcess::NormalExit)
        result.exitCode = child.exitCode();
    result.reason = QString::fromLocal8Bit(child.readAllStandardOutput());
    return result;
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(SaveInAFolderThatTakesNoNewFile, WritesAWritableFileInPlaceAndRefusesAReadOnlyOne) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Saver saver = prepareSaver(dir);
    if (!saver.skipReason.isEmpty())
        GTEST_SKIP() << saver.skipReason.toStdString();

    const QString folder = dir.filePath(QStringLiteral("readings"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString writable = folder + QStringLiteral("/writable.orv");
    const QString readOnly = folder + QStringLiteral("/readonly.orv");
    for (const QString& path : {writable, readOnly}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kEarlier);
    }
    ASSERT_TRUE(giveTo(dir.path(), saver.owner, 0755));
    ASSERT_TRUE(giveTo(writable, saver.owner, 0644));
    ASSERT_TRUE(giveTo(readOnly, saver.owner, 0444));
    ASSERT_TRUE(giveTo(folder, saver.owner, 0555));

    const Result inPlace = save(saver, writable);
    EXPECT_EQ(inPlace.exitCode, 0) << inPlace.reason.toStdString();
    EXPECT_EQ(contents(writable),
              orv::composeSavedReading(QStringLiteral("Ann"), 3, QStringLiteral("March"), 1990));

    const Result refused = save(saver, readOnly);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_FALSE(refused.reason.isEmpty());
    EXPECT_EQ(contents(readOnly), kEarlier);

    const Result newFile = save(saver, folder + QStringLiteral("/new.orv"));
    EXPECT_EQ(newFile.exitCode, 1);
    EXPECT_FALSE(newFile.reason.isEmpty());
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/new.orv")));

    // Nothing was left behind in the folder, and the temporary folder can be cleaned up.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(),
              2);
    ::chmod(QFile::encodeName(folder).constData(), 0755);
}

#endif
