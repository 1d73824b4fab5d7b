/*
 * Writes and reads a saved reading, a file of four lines. composeSavedReading scrambles each
 * value, turns it into Windows-1252 bytes and ends it with CR LF; writeSavedReading first refuses
 * names that could not survive this, then hands the bytes to replaceFileContents. Reading goes
 * through LineCollector, which is fed bytes in chunks, splits them at CR or CR LF, caps the length
 * of each value and stops after the fourth line. finish then decodes what was collected.
 * readSavedReading refuses folders and other non-plain files, then reads unbuffered chunks up to
 * the scanning limit.
 */
#include "persistence/savedreading.h"

#include "persistence/codepage.h"
#include "persistence/filereplace.h"
#include "persistence/scrambler.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <array>

namespace orv {
namespace {

// Size of the stack buffer that readSavedReading fills; a larger chunkBytes is clamped to it.
constexpr qsizetype kMaxChunkBytes = 64 * 1024;

// Its state lasts across feed calls, so a CR at the end of one chunk and an LF at the start of the
// next still make one line end.
class LineCollector {
public:
    explicit LineCollector(qsizetype maxValueBytes) : maxValueBytes_(maxValueBytes) {}

    // Feeds bytes; returns false once four lines are complete.
    bool feed(const char* data, qsizetype size) {
        for (qsizetype i = 0; i < size; ++i) {
            const char c = data[i];
            // The byte before was a CR, so an LF here belongs to the same line end; any other byte
            // starts the next line. Both "a\r\nb" and "a\rb" give the lines "a" and "b".
            if (skipLineFeed_) {
                skipLineFeed_ = false;
                if (c == '\n')
                    continue;
            }
            // A CR alone ends a line, but an LF with no CR before it is kept as an ordinary byte
            // of the value.
            if (c == '\r') {
                finishLine();
                skipLineFeed_ = true;
                // False tells the reader to stop, so bytes after the fourth line end are never
                // looked at.
                if (count_ == 4)
                    return false;
                continue;
            }
            startedLine_ = true;
            // Bytes past the cap are dropped while the line still runs on to its CR. With a cap of
            // 3, "abcdef\r" keeps "abc" and sets cut_.
            if (current_.size() < maxValueBytes_)
                current_.append(c);
            else
                cut_ = true;
        }
        return true;
    }

    // A last line with no CR counts only if it has a byte, so "a\r\n" gives one line, not two.
    SavedReadingValues finish() {
        if (startedLine_ && count_ < 4)
            finishLine();
        SavedReadingValues values;
        QString* fields[] = {&values.name, &values.date, &values.month, &values.year};
        // Each line is read as Windows-1252 text, then unscrambled; fields past count_ stay empty.
        for (int i = 0; i < count_; ++i)
            *fields[i] = DecodeText(fromCp1252Bytes(lines_[std::size_t(i)]));
        values.linesRead = count_;
        values.cut = cut_;
        return values;
    }

private:
    void finishLine() {
        lines_[std::size_t(count_++)] = current_;
        current_.clear();
        startedLine_ = false;
    }

    qsizetype maxValueBytes_;
    std::array<QByteArray, 4> lines_;
    QByteArray current_;
    int count_ = 0;
    bool startedLine_ = false;
    bool skipLineFeed_ = false;
    bool cut_ = false;
};

} // namespace

QByteArray composeSavedReading(const QString& name, qint16 date, const QString& month,
                               qint16 year) {
    QByteArray bytes;
    // The numbers go in as decimal text, scrambled like the names, so date 7 is written from "7".
    for (const QString& value : {name, QString::number(date), month, QString::number(year)}) {
        bytes += toCp1252Bytes(EncodeText(value));
        bytes += "\r\n";
    }
    return bytes;
}

SavedReadingValues parseSavedReading(const QByteArray& bytes, qsizetype maxValueBytes) {
    LineCollector collector(maxValueBytes);
    collector.feed(bytes.constData(), bytes.size());
    return collector.finish();
}

QString writeSavedReading(const QString& path, const QString& name, qint16 date,
                          const QString& month, qint16 year) {
    // The name is refused before anything is written, so an existing file is not touched.
    if (const QString reason = unsavableNameReason(name); !reason.isEmpty())
        return reason;
    return replaceFileContents(path, composeSavedReading(name, date, month, year));
}

ReadResult readSavedReading(const QString& path, const ReadLimits& limits) {
    ReadResult result;
    const QFileInfo info(path);
    if (info.isDir()) {
        result.error =
            QCoreApplication::translate("orv::SavedReading", "It is a folder, not a file.");
        return result;
    }
    // A pipe or device would keep the reader waiting for ever; only a plain file is read.
    if (info.exists() && !info.isFile()) {
        result.error =
            QCoreApplication::translate("orv::SavedReading", "It is not an ordinary file.");
        return result;
    }
    // Read in large pieces straight from the file; a buffer of the file object's own on top
    // would only copy them once more.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        result.error = file.errorString();
        return result;
    }
    LineCollector collector(limits.valueBytes);
    std::array<char, kMaxChunkBytes> buffer; // filled by each read, so left uninitialised
    // Clamped to between 1 and 64 KiB, so a zero chunkBytes still reads, and no read passes the
    // end of the buffer.
    const qint64 chunk = qBound(qsizetype(1), limits.chunkBytes, kMaxChunkBytes);
    qint64 scanned = 0;
    // The limit is checked before each read, so the total may pass it by less than one chunk: with
    // a limit of 100 and chunks of 64, 128 bytes are scanned.
    while (scanned < limits.scannedBytes) {
        const qint64 n = file.read(buffer.data(), chunk);
        // The lines collected so far are still returned alongside the error.
        if (n < 0) {
            result.error = file.errorString();
            break;
        }
        // Zero is the end of the file; false from feed means four lines are done.
        if (n == 0 || !collector.feed(buffer.data(), qsizetype(n)))
            break;
        scanned += n;
    }
    result.values = collector.finish();
    return result;
}

QString savedReadingFilter() {
    //: The name of a saved reading's file type in the Save and Open dialogs' type list.
    return QCoreApplication::translate("orv::SavedReading", "Kestra Free Orvalin", "file type") +
           QStringLiteral(" (*.") + kSavedReadingSuffix + QLatin1Char(')');
}

} // namespace orv
