#include "persistence/savedreading.h"

#include "persistence/codepage.h"
#include "persistence/scrambler.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>

namespace orv {
namespace {

// A real saved reading is a few dozen bytes; these bounds keep a huge or endless file from
// eating memory or time while still reading every value "as far as it goes".
constexpr qsizetype kMaxValueBytes = 1 << 20;
constexpr qint64 kMaxScannedBytes = qint64(64) << 20;

class LineCollector {
public:
    // Feeds bytes; returns false once four lines are complete.
    bool feed(const char* data, qsizetype size) {
        for (qsizetype i = 0; i < size; ++i) {
            const char c = data[i];
            if (skipLineFeed_) {
                skipLineFeed_ = false;
                if (c == '\n')
                    continue;
            }
            if (c == '\r') {
                finishLine();
                skipLineFeed_ = true;
                if (count_ == 4)
                    return false;
                continue;
            }
            startedLine_ = true;
            if (current_.size() < kMaxValueBytes)
                current_.append(c);
        }
        return true;
    }

    SavedReadingValues finish() {
        if (startedLine_ && count_ < 4)
            finishLine();
        SavedReadingValues values;
        QString* fields[] = {&values.name, &values.date, &values.month, &values.year};
        for (int i = 0; i < count_; ++i)
            *fields[i] = DecodeText(fromCp1252Bytes(lines_[std::size_t(i)]));
        values.linesRead = count_;
        return values;
    }

private:
    void finishLine() {
        lines_[std::size_t(count_++)] = current_;
        current_.clear();
        startedLine_ = false;
    }

    std::array<QByteArray, 4> lines_;
    QByteArray current_;
    int count_ = 0;
    bool startedLine_ = false;
    bool skipLineFeed_ = false;
};

} // namespace

QByteArray composeSavedReading(const QString& name, qint16 date, const QString& month,
                               qint16 year) {
    QByteArray bytes;
    for (const QString& value : {name, QString::number(date), month, QString::number(year)}) {
        bytes += toCp1252Bytes(EncodeText(value));
        bytes += "\r\n";
    }
    return bytes;
}

SavedReadingValues parseSavedReading(const QByteArray& bytes) {
    LineCollector collector;
    collector.feed(bytes.constData(), bytes.size());
    return collector.finish();
}

QString writeSavedReading(const QString& path, const QString& name, qint16 date,
                          const QString& month, qint16 year) {
    if (const QString reason = unsavableNameReason(name); !reason.isEmpty())
        return reason;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QByteArray bytes = composeSavedReading(name, date, month, year);
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

ReadResult readSavedReading(const QString& path) {
    ReadResult result;
    const QFileInfo info(path);
    if (info.isDir()) {
        result.error = QStringLiteral("It is a folder, not a file.");
        return result;
    }
    // A pipe or device would keep the reader waiting for ever; only a plain file is read.
    if (info.exists() && !info.isFile()) {
        result.error = QStringLiteral("It is not an ordinary file.");
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    LineCollector collector;
    std::array<char, 64 * 1024> buffer{};
    qint64 scanned = 0;
    while (scanned < kMaxScannedBytes) {
        const qint64 n = file.read(buffer.data(), qint64(buffer.size()));
        if (n < 0) {
            result.error = file.errorString();
            break;
        }
        if (n == 0 || !collector.feed(buffer.data(), qsizetype(n)))
            break;
        scanned += n;
    }
    result.values = collector.finish();
    return result;
}

} // namespace orv
