/*
 * Converts between Unicode characters and Windows-1252 bytes, either one at a time or as whole
 * texts. Bytes from 0x80 to 0x9F go through the table, and every other byte equals its own code
 * point.
 */
#include "persistence/codepage.h"

#include <array>

namespace orv {
namespace {

// 0x80 to 0x9F; everything else is the same as Latin-1.
constexpr std::array<char16_t, 32> kHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

std::optional<unsigned char> toCp1252(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<unsigned char>(u);
    // Linear search of the 32 entries. A match at index i gives the byte 0x80 + i, so the entry at
    // index 3 gives 0x83.
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == u)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

QChar fromCp1252(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0)
        return QChar(kHighControls[byte - 0x80]);
    return QChar(char16_t(byte));
}

QByteArray toCp1252Bytes(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) {
        // Characters with no byte are skipped, so the result can be shorter than the text.
        if (const auto b = toCp1252(c))
            bytes.append(char(*b));
    }
    return bytes;
}

QString fromCp1252Bytes(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (char b : bytes)
        text.append(fromCp1252(static_cast<unsigned char>(b)));
    return text;
}

} // namespace orv
