#pragma once

// What every fuzz target shares: a check that stops the run where it fails, so that libFuzzer
// keeps the input that broke it.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

inline void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The input cut at NUL bytes, each piece read as UTF-8: a list of texts such as arguments or
// form fields.
inline QStringList textsOf(const std::uint8_t* data, std::size_t size) {
    QStringList texts;
    for (const QByteArray& piece : bytesOf(data, size).split('\0'))
        texts.append(QString::fromUtf8(piece));
    return texts;
}

} // namespace fuzz
