#pragma once

#include <QImage>
#include <QString>

#include <cstdint>

namespace assetgen {

inline constexpr int kStoneWidth = 113;
inline constexpr int kStoneHeight = 151;

// A weathered river stone with the named rune carved and painted into it, the name beneath.
// The seed picks the stone's own shape, colour and wear; pixelRatio 2 or 3 draws the same stone
// at twice or three times the pixel size for high-density screens.
QImage renderRuneStone(const QString& runeName, std::uint64_t seed, int pixelRatio = 1);

} // namespace assetgen
