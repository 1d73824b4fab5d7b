// Files that are not plain files must be refused at once rather than waited on.
#include "persistence/savedreading.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "support/printers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(SavedReadingReader, APipeNamedLikeASavedReadingIsRefusedAtOnce) {
    QTemporaryDir dir;
    const QByteArray pipe = QFile::encodeName(dir.filePath(QStringLiteral("pipe.orv")));
    ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
    // A reader that waits for a writer is let go after two seconds, so the test itself ends.
    std::thread writer([&pipe] {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    });
    QElapsedTimer clock;
    clock.start();
    const orv::ReadResult result = orv::readSavedReading(QFile::decodeName(pipe));
    const qint64 waited = clock.elapsed();
    writer.join();
    EXPECT_LT(waited, 1000);
    EXPECT_FALSE(result.ok());
}
#endif
