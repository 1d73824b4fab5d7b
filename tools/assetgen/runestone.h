#pragma once

#include <QImage>
#include <QString>

#include <cstdint>

namespace assetgen {

inline constexpr int kStoneWidth = 113;
inline constexpr int kStoneHeight = 151;

// A weathered river stone with the named rune carved and painted into it, the name beneath.
// The seed picks the stone's own shape, colour and wear.
QImage renderRuneStone(const QString& runeName, std::uint64_t seed);

} // namespace assetgen
