#pragma once

#include <QByteArray>
#include <QString>

namespace orv {

inline const QString kSavedReadingSuffix = QStringLiteral("orv");

// The Save and Open dialogs' entry for saved readings: the file type's name in the shown
// language and its pattern, "Kestra Free Orvalin (*.orv)" in English.
QString savedReadingFilter();

// The four decoded values of a saved reading, as texts; missing lines stay empty.
struct SavedReadingValues {
    QString name;
    QString date;
    QString month;
    QString year;
    int linesRead = 0;
    bool cut = false; // a value was longer than the reader keeps, so it is not whole
};

struct ReadResult {
    SavedReadingValues values;
    QString error; // empty when the file could be read
    bool ok() const { return error.isEmpty(); }
};

// Bounds on reading, so that a huge or endless file eats neither memory nor time; every value
// is still read "as far as it goes" up to them.
struct ReadLimits {
    qsizetype valueBytes = qsizetype(1) << 20; // kept of each value
    qint64 scannedBytes = qint64(64) << 20;    // looked at in all
    qsizetype chunkBytes = 64 * 1024;          // read at a time, at most 64 KiB
};

// The file's bytes: four scrambled lines, each ended by CR LF.
QByteArray composeSavedReading(const QString& name, qint16 date, const QString& month, qint16 year);

// Up to four lines, each ending at CR or CR LF; anything after the fourth is ignored.
SavedReadingValues parseSavedReading(const QByteArray& bytes,
                                     qsizetype maxValueBytes = ReadLimits{}.valueBytes);

// Writes atomically: on failure (a full disk, a quota, a size limit, an I/O error, a link
// planted by someone else) an earlier file of that name is left as it was, byte for byte.
// Returns the reason for a failure, or an empty string.
QString writeSavedReading(const QString& path, const QString& name, qint16 date,
                          const QString& month, qint16 year);

ReadResult readSavedReading(const QString& path, const ReadLimits& limits = {});

} // namespace orv
