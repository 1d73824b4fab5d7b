#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

#include <optional>

namespace orv {

// Windows-1252, the one single-byte code page saved readings use on every system, so that a
// file written on one machine reads the same on another. The five bytes the code page leaves
// undefined map to the C1 controls of the same value, which makes every byte round-trip.
std::optional<unsigned char> toCp1252(QChar c);
QChar fromCp1252(unsigned char byte);

// Whole texts; characters outside the code page are left out of toCp1252Bytes.
QByteArray toCp1252Bytes(const QString& text);
QString fromCp1252Bytes(const QByteArray& bytes);

} // namespace orv
