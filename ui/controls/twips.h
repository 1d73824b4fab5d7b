#pragma once

#include <QPoint>
#include <QRect>

namespace orv {

// Layouts are drawn up in twips, 1/1440 of a logical inch: 15 to a pixel at 96 dpi. Qt scales
// pixels on denser screens; where the desktop asks for larger fonts through a higher logical
// dpi instead, the inch grows with the fonts, so the layout keeps room for its text.
int layoutDpi();

inline int twips(int value) {
    const long long scaled = static_cast<long long>(value) * layoutDpi();
    return int(value >= 0 ? (scaled + 720) / 1440 : -((-scaled + 720) / 1440));
}

inline QPoint twipPoint(int left, int top) {
    return {twips(left), twips(top)};
}

inline QRect twipRect(int left, int top, int width, int height) {
    return {twips(left), twips(top), twips(width), twips(height)};
}

} // namespace orv
