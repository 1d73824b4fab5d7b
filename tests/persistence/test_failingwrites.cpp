// Saves that fail half-way: the earlier file must stay byte for byte and the reason be told.
#include "persistence/savedreading.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "support/printers.h"

#include <gtest/gtest.h>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The earlier file is 21 bytes, the new one 30.
const QStringList kSecond = {QStringLiteral("SECOND PERSON"), QStringLiteral("2"),
                             QStringLiteral("June"), QStringLiteral("1960")};
constexpr qint64 kSecondSize = 30;

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString reasonFor(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

struct Outcome {
    bool finished = false;
    int exitCode = -1;
    QString reason;
};

// Saves in a child process whose files may grow to at most limit bytes; the signal that would
// kill it on the first write past the limit is ignored, so the write itself fails.
Outcome saveUnderSizeLimit(const QString& path, rlim_t limit) {
    QProcess child;
    child.setChildProcessModifier([limit] {
        const rlimit fileSize{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &fileSize);
        ::signal(SIGXFSZ, SIG_IGN);
    });
    child.start(QStringLiteral(ORV_SAVE_CHILD), QStringList{path} + kSecond);
    Outcome outcome;
    outcome.finished = child.waitForFinished(60000) && child.exitStatus() == QProcess::NormalExit;
    outcome.exitCode = child.exitCode();
    outcome.reason = QString::fromLocal8Bit(child.readAllStandardOutput());
    return outcome;
}

QString saveSecond(const QString& path) {
    return orv::writeSavedReading(path, kSecond[0], 2, kSecond[2], 1960);
}

} // namespace

TEST(FailingWrites, AFileSizeLimitLeavesTheEarlierFileAndSaysWhy) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keep.orv"));
    ASSERT_EQ(orv::writeSavedReading(path, QStringLiteral("FIRST"), 1, QStringLiteral("May"), 1950),
              QString());
    const QByteArray earlier = readAll(path);
    ASSERT_EQ(earlier.size(), 21);

    // From nothing at all to one byte short of the new file.
    for (const rlim_t limit :
         {rlim_t(0), rlim_t(1), rlim_t(10), rlim_t(20), rlim_t(21), rlim_t(kSecondSize - 1)}) {
        const Outcome outcome = saveUnderSizeLimit(path, limit);
        ASSERT_TRUE(outcome.finished) << limit;
        EXPECT_EQ(outcome.exitCode, 1) << limit;
        EXPECT_EQ(outcome.reason, reasonFor(EFBIG)) << limit;
        EXPECT_EQ(readAll(path), earlier) << limit;
        EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("keep.orv")}) << limit;
    }

    // A new file fails the same way and leaves nothing behind.
    const QString fresh = dir.filePath(QStringLiteral("fresh.orv"));
    const Outcome outcome = saveUnderSizeLimit(fresh, 10);
    EXPECT_EQ(outcome.reason, reasonFor(EFBIG));
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("keep.orv")});

    // Exactly room enough: the fixture itself does not make every save fail.
    const Outcome fits = saveUnderSizeLimit(path, kSecondSize);
    EXPECT_EQ(fits.exitCode, 0) << fits.reason.toStdString();
    EXPECT_EQ(orv::readSavedReading(path).values.name, kSecond[0]);
}

namespace {

// A tmpfs of its own, mounted over a fresh folder and taken away again at the end.
class SmallDisk {
public:
    explicit SmallDisk(const char* options) {
        if (!folder_.isValid() || ::geteuid() != 0)
            return;
        mounted_ = ::mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs",
                           MS_NOSUID | MS_NODEV | MS_NOEXEC, options) == 0;
    }
    ~SmallDisk() {
        if (mounted_)
            ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    QString filePath(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }
    QString path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
};

// Writes until the disk refuses; returns the error that stopped it.
int fillBlocks(const QString& path) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    const QByteArray block(4096, 'x');
    int error = 0;
    while (error == 0) {
        if (::write(fd, block.constData(), std::size_t(block.size())) < 0)
            error = errno;
    }
    ::close(fd);
    return error;
}

// Creates empty files until no more can be made.
int useUpFiles(const SmallDisk& disk) {
    for (int i = 0;; ++i) {
        const QByteArray name = QFile::encodeName(disk.path()) + "/empty" + QByteArray::number(i);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            return errno;
        ::close(fd);
    }
}

} // namespace

TEST(FailingWrites, AFullDiskLeavesTheEarlierFileAndSaysWhy) {
    const struct {
        const char* what;
        const char* options;
        bool fillBlocks; // else use up the files the disk can hold
    } cases[] = {
        {"no room for the bytes", "size=64k,mode=0700", true},
        {"no room for another file", "nr_inodes=8,mode=0700", false},
    };
    for (const auto& c : cases) {
        SmallDisk disk(c.options);
        if (!disk.mounted())
            GTEST_SKIP() << "mounting a small tmpfs needs root and the right to mount";
        const QString path = disk.filePath("keep.orv");
        ASSERT_EQ(
            orv::writeSavedReading(path, QStringLiteral("FIRST"), 1, QStringLiteral("May"), 1950),
            QString());
        const QByteArray earlier = readAll(path);
        if (c.fillBlocks)
            ASSERT_EQ(fillBlocks(disk.filePath("filler")), ENOSPC) << c.what;
        else
            ASSERT_EQ(useUpFiles(disk), ENOSPC) << c.what;
        const QStringList before = entries(disk.path());

        EXPECT_EQ(saveSecond(path), reasonFor(ENOSPC)) << c.what;
        EXPECT_EQ(readAll(path), earlier) << c.what;
        EXPECT_EQ(saveSecond(disk.filePath("fresh.orv")), reasonFor(ENOSPC)) << c.what;
        EXPECT_EQ(entries(disk.path()), before) << c.what;
    }
}

#endif
