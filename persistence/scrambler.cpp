#include "persistence/scrambler.h"

#include "persistence/codepage.h"

#include <QCoreApplication>

namespace orv {
namespace {

template <typename Shift> QString shifted(const QString& text, Shift shift) {
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        if (const auto byte = toCp1252(c))
            result.append(fromCp1252(shift(*byte)));
    }
    return result;
}

} // namespace

QString EncodeText(const QString& text) {
    return shifted(text,
                   [](unsigned char b) { return static_cast<unsigned char>(b + kScrambleAddend); });
}

QString DecodeText(const QString& text) {
    return shifted(text,
                   [](unsigned char b) { return static_cast<unsigned char>(b - kScrambleAddend); });
}

QString unsavableNameReason(const QString& name) {
    QString offending;
    for (QChar c : name) {
        const auto byte = toCp1252(c);
        const unsigned char scrambled =
            byte ? static_cast<unsigned char>(*byte + kScrambleAddend) : 0;
        if (!byte || scrambled == '\r' || scrambled == '\n') {
            if (!offending.contains(c))
                offending.append(c);
        }
    }
    if (offending.isEmpty())
        return {};
    return QCoreApplication::translate(
               "orv::SavedReading",
               "The name holds characters that a saved reading cannot keep: %1")
        .arg(offending);
}

} // namespace orv
