// Feeds anything to the saved-reading writer: the first four bytes are the day and the year,
// the rest, cut at NUL, the name and the month. A save either succeeds and reads back the
// same, or is refused with a reason and leaves the earlier file byte for byte.
#include "persistence/savedreading.h"
#include "persistence/scrambler.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fuzzcheck.h"

using fuzz::require;

namespace {

QString fileForRuns() {
    static const QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                       ? QStringLiteral("/dev/shm/orv-fuzz-XXXXXX")
                                       : QDir::tempPath() + QStringLiteral("/orv-fuzz-XXXXXX"));
    return dir.filePath(QStringLiteral("reading.orv"));
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ? f.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4)
        return 0;
    const qint16 date = qint16(data[0] | data[1] << 8);
    const qint16 year = qint16(data[2] | data[3] << 8);
    const QStringList texts = fuzz::textsOf(data + 4, size - 4);
    const QString name = texts.value(0);
    // The month comes from the program's own list; only one the file can hold is tried.
    const QString month =
        orv::unsavableNameReason(texts.value(1)).isEmpty() ? texts.value(1) : QStringLiteral("May");

    const QString path = fileForRuns();
    const QByteArray earlier = readAll(path);
    const QString reason = orv::writeSavedReading(path, name, date, month, year);
    if (!reason.isEmpty()) {
        require(readAll(path) == earlier, "a refused save leaves the earlier file");
        return 0;
    }
    require(readAll(path) == orv::composeSavedReading(name, date, month, year),
            "bytes as composed");
    const orv::ReadResult read = orv::readSavedReading(path);
    require(read.ok() && read.values.linesRead == 4, "four lines read back");
    require(read.values.name == name, "the name comes back");
    require(read.values.date == QString::number(date), "the day comes back");
    require(read.values.year == QString::number(year), "the year comes back");
    require(read.values.month == month, "the month comes back");
    return 0;
}
