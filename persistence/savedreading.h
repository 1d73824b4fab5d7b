#pragma once

#include <QByteArray>
#include <QString>

namespace orv {

inline const QString kSavedReadingSuffix = QStringLiteral("orv");

// The four decoded values of a saved reading, as texts; missing lines stay empty.
struct SavedReadingValues {
    QString name;
    QString date;
    QString month;
    QString year;
    int linesRead = 0;
};

struct ReadResult {
    SavedReadingValues values;
    QString error; // empty when the file could be read
    bool ok() const { return error.isEmpty(); }
};

// The file's bytes: four scrambled lines, each ended by CR LF.
QByteArray composeSavedReading(const QString& name, qint16 date, const QString& month, qint16 year);

// Up to four lines, each ending at CR or CR LF; anything after the fourth is ignored.
SavedReadingValues parseSavedReading(const QByteArray& bytes);

// Writes atomically: on failure an earlier file of that name is left as it was. Returns the
// reason for a failure, or an empty string.
QString writeSavedReading(const QString& path, const QString& name, qint16 date,
                          const QString& month, qint16 year);

ReadResult readSavedReading(const QString& path);

} // namespace orv
