/*
 * Named colours for the whole deck, kept as inline constants so every file that includes this
 * header shares one object for each. `goldLight` holds the same value as the icon's star fill in
 * icon.cpp, which writes its own QColor rather than reading this palette.
 */
#pragma once

#include <QColor>

// One palette for the whole deck: night indigo, gilding, cream paper and a few earth colours.
namespace assetgen::pal {

inline const QColor ink{27, 29, 58};
inline const QColor indigo{35, 42, 102};
inline const QColor night{21, 26, 69};
inline const QColor blue{59, 90, 160};
inline const QColor sky{143, 179, 217};
inline const QColor paleSky{223, 232, 239};
inline const QColor gold{214, 168, 56};
inline const QColor goldLight{243, 217, 138};
inline const QColor goldDark{156, 116, 36};
inline const QColor cream{244, 234, 211};
inline const QColor parchment{234, 220, 185};
inline const QColor crimson{163, 48, 58};
inline const QColor rose{217, 118, 122};
inline const QColor green{95, 138, 78};
inline const QColor greenDark{60, 94, 54};
inline const QColor flesh{239, 207, 174};
inline const QColor stone{154, 154, 166};
// The darker partner of `stone`, lower in each channel.
inline const QColor stoneDark{109, 109, 124};
inline const QColor white{251, 248, 239};
inline const QColor purple{107, 74, 142};
inline const QColor orange{224, 138, 58};
inline const QColor brown{122, 82, 50};

} // namespace assetgen::pal
