#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QString>

namespace assetgen {

// Loads the DejaVu faces from the system font folder so every run draws with the same files;
// false (with a message) when they are missing.
bool loadFonts();

struct TextStyle {
    double pixelSize = 10;
    bool serif = true;
    bool bold = false;
    double tracking = 0; // extra pixels between letters
};

// Text as an outline, centred horizontally on `centre.x()` with its baseline at `centre.y()`,
// squeezed sideways when it would be wider than `maxWidth` (0 = no limit).
QPainterPath centredText(const QString& text, const TextStyle& style, QPointF centre,
                         double maxWidth = 0);

} // namespace assetgen
