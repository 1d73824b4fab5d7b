#pragma once

#include <QImage>
#include <QPainter>
#include <QString>

namespace assetgen {

inline constexpr int kCardWidth = 142;
inline constexpr int kCardHeight = 250;
// The picture panel inside the frame; emblems draw in its own 120 x 180 space.
inline constexpr double kPanelX = 11, kPanelY = 27, kPanelW = 120, kPanelH = 180;

using Emblem = void (*)(QPainter&);

struct CardFace {
    QString numeral; // "VII"
    QString title;   // "THE CHARIOT"
    Emblem emblem = nullptr;
};

// pixelRatio 2 or 3 draws the same card at twice or three times the pixel size.
QImage renderTarotCard(const CardFace& face, int pixelRatio = 1);

} // namespace assetgen
