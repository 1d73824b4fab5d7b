// Feeds anything to the saved-reading file reader under small limits: the first three bytes
// choose how much of each value is kept, how much is read at a time and how much is looked at
// in all, the rest is the file. Reading the file in pieces must give what parsing the bytes
// it looked at gives, however a line end falls between two pieces.
#include "persistence/savedreading.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fuzzcheck.h"

using fuzz::require;

namespace {

// A folder in memory where the system has one, so each run costs no disk.
QString fileForRuns() {
    static const QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                       ? QStringLiteral("/dev/shm/orv-fuzz-XXXXXX")
                                       : QDir::tempPath() + QStringLiteral("/orv-fuzz-XXXXXX"));
    return dir.filePath(QStringLiteral("reading.orv"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    orv::ReadLimits limits;
    limits.valueBytes = data[0] % 64;
    limits.chunkBytes = 1 + data[1] % 16;
    limits.scannedBytes = data[2];
    const QByteArray content = fuzz::bytesOf(data + 3, size - 3);

    const QString path = fileForRuns();
    {
        QFile file(path);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered),
                "the input can be written");
        require(file.write(content) == content.size(), "the whole input is written");
    }
    const orv::ReadResult read = orv::readSavedReading(path, limits);
    require(read.ok(), "a plain file reads");

    // Whole pieces are read until the limit is passed.
    const qint64 pieces = (limits.scannedBytes + limits.chunkBytes - 1) / limits.chunkBytes;
    const QByteArray looked = content.left(qsizetype(pieces * limits.chunkBytes));
    const orv::SavedReadingValues expected = orv::parseSavedReading(looked, limits.valueBytes);
    require(read.values.linesRead == expected.linesRead, "same lines as in memory");
    require(read.values.name == expected.name && read.values.date == expected.date &&
                read.values.month == expected.month && read.values.year == expected.year,
            "same values as in memory");
    require(read.values.cut == expected.cut, "a cut value is told as in memory");
    return 0;
}
